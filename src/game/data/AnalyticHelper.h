#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/Game.h"
#include "game/data/ProductInfo.h"

/// The game's analytics vocabulary and the reports built from it. What travels is always a
/// member's name as text ("STAGE_START", "click_bomb"); custom events carry a text-to-text map.
namespace AnalyticHelper {

enum class EventNames : std::int32_t {
    AD_CLICK,
    AD_END,
    VIDEO_SHOW,
    CROSSPROMOTION_VIEW,
    CROSSPROMOTION_CLICK,
    AGREEMENT_ACTION,
    ATTEND_ACTION,
    REVIEW_ACTION,
    TITLE_ACTION,
    OPTION_ACTION,
    SHOP_ACTION,
    TUTORIAL_START,
    TUTORIAL_END,
    INGAME_ACTION,
    PAUSE_ACTION,
    RESULT_ACTION,
    STAGE_START,
    STAGE_CONTINUE,
    STAGE_RESULT_FAIL_ACTION,
    STAGE_RESULT_CLEAR_ACTION,
    STAGE_FAIL,
    STAGE_CLEAR,
    CHEST_GET,
    LEVELUP_EVEN,
    LEVELUP_ODD,
};
enum class InterstitialAdLocations : std::int32_t { pause, result, levelup_even, levelup_odd };
enum class RewardAdLocations : std::int32_t {
    attend,
    shop,
    ingame,
    revive,
    reward,
    chest,
    levelup_even,
    levelup_odd,
    buy_bomb,
    buy_missile,
    level,
};
enum class CrossPromotionLocations : std::int32_t { title, result, ingame };
enum class AgreementActions : std::int32_t {
    first_agree,
    first_withdraw,
    option_agree,
    option_withdraw,
    option_privacypolicy,
};
enum class ReviewActions : std::int32_t { close, yes, star1, star2, star3, star4, star5 };
enum class ReviewLocations : std::int32_t { ingame = 0, result = 1 };
enum class BuyLocations : std::int32_t { title, shop, ingame, result, levelup, chest };
enum class RewardActions : std::int32_t { close, claim, claim_free, more };
enum class TitleActions : std::int32_t {
    option,
    rank,
    achievement,
    start,
    shop,
    book,
    click_l1,
    click_l2,
    click_l3,
    cancel_select,
    start_l1,
    start_l2,
    start_l3,
};
enum class OptionActions : std::int32_t {
    language,
    rate,
    credit,
    contact,
    moregames,
    policy,
    login,
    logout,
    rank,
    achievement,
};
enum class ShopActions : std::int32_t { gatcha, reward };
/// Also the names of the stored tutorial flags.
enum class TutorialTypes : std::int32_t { tutorial_show = 0, first_shoot = 1, first_merge = 2, first_clear_level = 3 };
enum class InGameActions : std::int32_t {
    pause,
    shop,
    levelup,
    click_bomb,
    click_missile,
    cancel_bomb,
    cancel_missile,
    use_bomb,
    use_missile,
    buy_bomb,
    buy_missile,
    cancel_buy_item,
};
enum class PauseActions : std::int32_t {
    language,
    rate,
    credit,
    contact,
    moregames,
    policy,
    login,
    logout,
    rank,
    achievement,
    option,
    resume,
    restart,
    exit,
};
enum class ResultActions : std::int32_t { exit, revive, retry, next, skip, replay };
enum class ContinueTypes : std::int32_t { coin, ad };

/// The member's name; the empty text for a value outside its list.
std::string_view Name(EventNames value);
std::string_view Name(InterstitialAdLocations value);
std::string_view Name(RewardAdLocations value);
std::string_view Name(CrossPromotionLocations value);
std::string_view Name(AgreementActions value);
std::string_view Name(ReviewActions value);
std::string_view Name(ReviewLocations value);
std::string_view Name(BuyLocations value);
std::string_view Name(RewardActions value);
std::string_view Name(TitleActions value);
std::string_view Name(OptionActions value);
std::string_view Name(ShopActions value);
std::string_view Name(TutorialTypes value);
std::string_view Name(InGameActions value);
std::string_view Name(PauseActions value);
std::string_view Name(ResultActions value);
std::string_view Name(ContinueTypes value);

/// The signed-in player (or the device) as the analytics user, and the login.
void ReportLogin();
/// "AD_CLICK" with "name" = the location.
void ReportRewardAdClick(RewardAdLocations location);
void ReportRewardAdClick(std::string_view location);
/// "AD_END" with "name" = the location.
void ReportRewardAdEnd(RewardAdLocations location);
void ReportRewardAdEnd(std::string_view location);
/// "VIDEO_SHOW" with "name" = the location.
void ReportInterstitialAd(InterstitialAdLocations location);
void ReportInterstitialAd(std::string_view location);
/// "CROSSPROMOTION_VIEW" / "CROSSPROMOTION_CLICK" with "name" = location and "app" = app.
void ReportCrossPromotionView(std::string_view location, std::string_view app);
void ReportCrossPromotionClick(std::string_view location, std::string_view app);
void ReportCrossPromotion(CrossPromotionLocations location, std::string_view app);
/// "REVIEW_ACTION" with "button".
void ReportReviewAction(ReviewActions button);
/// The event named by `action`, with "button" = button.
void ReportButtonAction(EventNames action, std::string_view button);
/// "TUTORIAL_START" or "TUTORIAL_END" with "type".
void ReportTutorialAction(TutorialTypes type, bool isStart);
/// "STAGE_START", "STAGE_FAIL", "STAGE_CLEAR" with "level" in decimal; the mode is not sent.
void ReportGameStart(GameMode mode, int level);
void ReportGameFail(GameMode mode, int level);
void ReportGameClear(GameMode mode, int level);
/// "STAGE_CONTINUE" with "level" and "name" = the continue type.
void ReportGameContinue(GameMode mode, int level, ContinueTypes type);
/// A buy of the product's item name and amount at the location.
void ReportBuy(const ProductInfo& product, BuyLocations location);
/// A use of the product's item name and amount, without location.
void ReportUse(const ProductInfo& product);

}  // namespace AnalyticHelper
