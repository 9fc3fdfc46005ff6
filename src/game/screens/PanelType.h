#pragma once

#include <string_view>

namespace Tavik {
class UINavigationController;
class UIPanelController;
}  // namespace Tavik

/// The type names under which the game pushes its panels; each names a row of the panel template
/// table. A class rather than a namespace so that an editor can offer its constants.
struct PanelType {
    static constexpr std::string_view AGREEMENT = "agreement";
    static constexpr std::string_view PRIVACY_POLICY = "privacy_policy";
    static constexpr std::string_view STAGE_READY = "stage_ready";
    static constexpr std::string_view OPTION = "option";
    static constexpr std::string_view PAUSE = "pause";
    static constexpr std::string_view CONFIRM_RESTART = "confirm_restart";
    static constexpr std::string_view SOCIAL_LOGIN = "social_login";
    static constexpr std::string_view RESUME = "resume";
    static constexpr std::string_view REVIEW = "review";
    static constexpr std::string_view TUTORIAL = "tutorial";
    static constexpr std::string_view STAGE_START = "stage_start";
    static constexpr std::string_view STAGE_CLEAR = "stage_clear";
    static constexpr std::string_view GAME_CONTINUE = "game_continue";
    static constexpr std::string_view GAME_OVER = "game_over";
    static constexpr std::string_view AD_INTERSTITIAL = "ad_interstitial";
    static constexpr std::string_view AD_VIDEO = "ad_video";
    static constexpr std::string_view ATTEND = "attend";
    static constexpr std::string_view REWARD_ATTEND = "reward_attend";
    static constexpr std::string_view REWARD_LEVEL_CLAIM = "reward_level_claim";
    static constexpr std::string_view REWARD_LEVEL_NO = "reward_level_no";
    static constexpr std::string_view REWARD_STAR_CLAIM = "reward_star_claim";
    static constexpr std::string_view REWARD_STAR_NO = "reward_star_no";
    static constexpr std::string_view ITEM_BUY = "item_buy";

    /// Pushes a panel that the game may ship without: null, and nothing logged, when the panel
    /// template table has no row for `type`.
    static Tavik::UIPanelController* PushIfShipped(Tavik::UINavigationController& navigation, std::string_view type);
};
