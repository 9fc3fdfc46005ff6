#pragma once

#include <string_view>

/// The type names under which the game pushes its panels; each names a row of the panel template
/// table.
namespace PanelType {
inline constexpr std::string_view AGREEMENT = "agreement";
inline constexpr std::string_view PRIVACY_POLICY = "privacy_policy";
inline constexpr std::string_view STAGE_READY = "stage_ready";
inline constexpr std::string_view OPTION = "option";
inline constexpr std::string_view PAUSE = "pause";
inline constexpr std::string_view CONFIRM_RESTART = "confirm_restart";
inline constexpr std::string_view SOCIAL_LOGIN = "social_login";
inline constexpr std::string_view RESUME = "resume";
inline constexpr std::string_view REVIEW = "review";
inline constexpr std::string_view TUTORIAL = "tutorial";
inline constexpr std::string_view STAGE_START = "stage_start";
inline constexpr std::string_view STAGE_CLEAR = "stage_clear";
inline constexpr std::string_view GAME_CONTINUE = "game_continue";
inline constexpr std::string_view GAME_OVER = "game_over";
inline constexpr std::string_view AD_INTERSTITIAL = "ad_interstitial";
inline constexpr std::string_view AD_VIDEO = "ad_video";
inline constexpr std::string_view ATTEND = "attend";
inline constexpr std::string_view REWARD_ATTEND = "reward_attend";
inline constexpr std::string_view REWARD_LEVEL_CLAIM = "reward_level_claim";
inline constexpr std::string_view REWARD_LEVEL_NO = "reward_level_no";
inline constexpr std::string_view REWARD_STAR_CLAIM = "reward_star_claim";
inline constexpr std::string_view REWARD_STAR_NO = "reward_star_no";
inline constexpr std::string_view ITEM_BUY = "item_buy";
}  // namespace PanelType

namespace Tavik {
class UINavigationController;
class UIPanelController;
}  // namespace Tavik

namespace PanelType {
/// Pushes a panel that the game may ship without: null, and nothing logged, when the panel
/// template table has no row for `type`.
Tavik::UIPanelController* PushIfShipped(Tavik::UINavigationController& navigation, std::string_view type);
}  // namespace PanelType
