/*
 * Turns typed game events into the text that the analytics service receives. A report takes an
 * enum member, Name looks up its text in a table indexed by the member's number, and Send packs
 * the texts into a map and hands it to AnalyticControl as a custom event. Logins, buys and uses
 * skip Send and call their own tracking methods. Nothing is stored here between calls, so reports
 * can come in any order as far as this code is concerned.
 */
#include "game/data/AnalyticHelper.h"

#include <array>
#include <string>

#include "services/analytics/AnalyticControl.h"
#include "services/social/SocialControl.h"

namespace AnalyticHelper {
namespace {

// Shared lookup behind the Name overloads. A negative value becomes a huge unsigned index in the
// cast, so the single test against N catches values on both sides of the list and gives the empty
// text without reading past the table.
template <class E, std::size_t N>
std::string_view At(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view();
}

// Copies each value into the map before returning. The views in the list therefore need to live
// just as long as the call, which lets callers pass temporaries.
void Send(std::string_view event, std::initializer_list<std::pair<std::string_view, std::string_view>> params) {
    Tavik::StringMap map;
    for (const auto& [key, value] : params)
        map.Set(key, std::string(value));
    Tavik::AnalyticControl::TrackCustomEvent(std::string(event), map);
}

}  // namespace

// The order must match the enum's declaration, because the member's number is the index:
// STAGE_START is 16 and picks the seventeenth entry. A member inserted in the enum alone shifts
// the names after it, and one appended there alone yields the empty text. The returned view points
// at a literal, so it stays valid for the whole run.
std::string_view Name(EventNames v) {
    static constexpr std::array<std::string_view, 25> names{"AD_CLICK",
                                                            "AD_END",
                                                            "VIDEO_SHOW",
                                                            "CROSSPROMOTION_VIEW",
                                                            "CROSSPROMOTION_CLICK",
                                                            "AGREEMENT_ACTION",
                                                            "ATTEND_ACTION",
                                                            "REVIEW_ACTION",
                                                            "TITLE_ACTION",
                                                            "OPTION_ACTION",
                                                            "SHOP_ACTION",
                                                            "TUTORIAL_START",
                                                            "TUTORIAL_END",
                                                            "INGAME_ACTION",
                                                            "PAUSE_ACTION",
                                                            "RESULT_ACTION",
                                                            "STAGE_START",
                                                            "STAGE_CONTINUE",
                                                            "STAGE_RESULT_FAIL_ACTION",
                                                            "STAGE_RESULT_CLEAR_ACTION",
                                                            "STAGE_FAIL",
                                                            "STAGE_CLEAR",
                                                            "CHEST_GET",
                                                            "LEVELUP_EVEN",
                                                            "LEVELUP_ODD"};
    return At(names, v);
}
// The parameter's type picks the table, so equal words may have different numbers: levelup_even is
// 2 here and 6 among the reward ad locations, yet both give the same text.
std::string_view Name(InterstitialAdLocations v) {
    static constexpr std::array<std::string_view, 4> names{"pause", "result", "levelup_even", "levelup_odd"};
    return At(names, v);
}
std::string_view Name(RewardAdLocations v) {
    static constexpr std::array<std::string_view, 11> names{"attend",   "shop",        "ingame",       "revive",
                                                            "reward",   "chest",       "levelup_even", "levelup_odd",
                                                            "buy_bomb", "buy_missile", "level"};
    return At(names, v);
}
std::string_view Name(CrossPromotionLocations v) {
    static constexpr std::array<std::string_view, 3> names{"title", "result", "ingame"};
    return At(names, v);
}
std::string_view Name(AgreementActions v) {
    static constexpr std::array<std::string_view, 5> names{"first_agree", "first_withdraw", "option_agree",
                                                           "option_withdraw", "option_privacypolicy"};
    return At(names, v);
}
std::string_view Name(ReviewActions v) {
    static constexpr std::array<std::string_view, 7> names{"close", "yes", "star1", "star2", "star3", "star4", "star5"};
    return At(names, v);
}
std::string_view Name(ReviewLocations v) {
    static constexpr std::array<std::string_view, 2> names{"ingame", "result"};
    return At(names, v);
}
std::string_view Name(BuyLocations v) {
    static constexpr std::array<std::string_view, 6> names{"title", "shop", "ingame", "result", "levelup", "chest"};
    return At(names, v);
}
std::string_view Name(RewardActions v) {
    static constexpr std::array<std::string_view, 4> names{"close", "claim", "claim_free", "more"};
    return At(names, v);
}
// Entries 6 to 8 are the clicks on l1 to l3 and 10 to 12 the matching starts, with cancel_select
// between them at 9.
std::string_view Name(TitleActions v) {
    static constexpr std::array<std::string_view, 13> names{
        "option",   "rank",     "achievement",   "start",    "shop",     "book",    "click_l1",
        "click_l2", "click_l3", "cancel_select", "start_l1", "start_l2", "start_l3"};
    return At(names, v);
}
std::string_view Name(OptionActions v) {
    static constexpr std::array<std::string_view, 10> names{"language", "rate",  "credit", "contact", "moregames",
                                                            "policy",   "login", "logout", "rank",    "achievement"};
    return At(names, v);
}
std::string_view Name(ShopActions v) {
    static constexpr std::array<std::string_view, 2> names{"gatcha", "reward"};
    return At(names, v);
}
// These texts serve as stored flag names as well, so rewording one affects more than the reports.
std::string_view Name(TutorialTypes v) {
    static constexpr std::array<std::string_view, 4> names{"tutorial_show", "first_shoot", "first_merge",
                                                           "first_clear_level"};
    return At(names, v);
}
std::string_view Name(InGameActions v) {
    static constexpr std::array<std::string_view, 12> names{
        "pause",          "shop",     "levelup",     "click_bomb", "click_missile", "cancel_bomb",
        "cancel_missile", "use_bomb", "use_missile", "buy_bomb",   "buy_missile",   "cancel_buy_item"};
    return At(names, v);
}
// The first ten entries repeat the option actions in the same order, so 0 to 9 read alike in both
// lists; the pause menu's own start at 10 with "option".
std::string_view Name(PauseActions v) {
    static constexpr std::array<std::string_view, 14> names{"language", "rate",   "credit",  "contact", "moregames",
                                                            "policy",   "login",  "logout",  "rank",    "achievement",
                                                            "option",   "resume", "restart", "exit"};
    return At(names, v);
}
std::string_view Name(ResultActions v) {
    static constexpr std::array<std::string_view, 6> names{"exit", "revive", "retry", "next", "skip", "replay"};
    return At(names, v);
}
std::string_view Name(ContinueTypes v) {
    static constexpr std::array<std::string_view, 2> names{"coin", "ad"};
    return At(names, v);
}

// The user is set before the login is tracked, so that the login event finds the user already in
// place. Both calls take the id from the same SocialControl instance.
void ReportLogin() {
    auto& social = Tavik::SocialControl::instance();
    Tavik::AnalyticControl::SetUserId(social.userId(), social.userName());
    Tavik::AnalyticControl::TrackLogin(social.userId(), social.type());
}

// Converts and forwards to the text overload, so both forms send the same event; the text form
// also accepts locations that have no enum member.
void ReportRewardAdClick(RewardAdLocations location) {
    ReportRewardAdClick(Name(location));
}
// The event text is written out here and also stands in the EventNames table; a rename has to
// change both, or the two ways of sending it drift apart.
void ReportRewardAdClick(std::string_view location) {
    Send("AD_CLICK", {{"name", location}});
}
void ReportRewardAdEnd(RewardAdLocations location) {
    ReportRewardAdEnd(Name(location));
}
void ReportRewardAdEnd(std::string_view location) {
    Send("AD_END", {{"name", location}});
}
// The location travels under the same "name" key as for reward ads, so the event name is what
// tells "levelup_odd" of one kind from the other.
void ReportInterstitialAd(InterstitialAdLocations location) {
    ReportInterstitialAd(Name(location));
}
void ReportInterstitialAd(std::string_view location) {
    Send("VIDEO_SHOW", {{"name", location}});
}

void ReportCrossPromotionView(std::string_view location, std::string_view app) {
    Send("CROSSPROMOTION_VIEW", {{"name", location}, {"app", app}});
}
void ReportCrossPromotionClick(std::string_view location, std::string_view app) {
    Send("CROSSPROMOTION_CLICK", {{"name", location}, {"app", app}});
}
// Reports a click, not a view; views go through ReportCrossPromotionView, which takes the location
// as text.
void ReportCrossPromotion(CrossPromotionLocations location, std::string_view app) {
    ReportCrossPromotionClick(Name(location), app);
}

// For example star3 has the number 4, becomes "star3" and is sent as the "button" of
// REVIEW_ACTION.
void ReportReviewAction(ReviewActions button) {
    Send("REVIEW_ACTION", {{"button", Name(button)}});
}
// The button text is passed on unchecked, so the caller chooses a word that belongs to the action,
// normally through the matching Name overload.
void ReportButtonAction(EventNames action, std::string_view button) {
    Send(Name(action), {{"button", button}});
}
// The flag picks the event and the type is sent alike for both, so a start and its end can be
// paired by "type".
void ReportTutorialAction(TutorialTypes type, bool isStart) {
    Send(isStart ? "TUTORIAL_START" : "TUTORIAL_END", {{"type", Name(type)}});
}

void ReportGameStart(GameMode, int level) {
    // The string made by std::to_string lives until the end of this statement, which outlasts Send
    // and its copying, so the view to it does not dangle. Level 12 goes out as "12".
    Send("STAGE_START", {{"level", std::to_string(level)}});
}
void ReportGameContinue(GameMode, int level, ContinueTypes type) {
    // Here "name" holds how the player continued, "coin" or "ad", and not a location as in the ad
    // events.
    Send("STAGE_CONTINUE", {{"level", std::to_string(level)}, {"name", Name(type)}});
}
void ReportGameFail(GameMode, int level) {
    Send("STAGE_FAIL", {{"level", std::to_string(level)}});
}
void ReportGameClear(GameMode, int level) {
    Send("STAGE_CLEAR", {{"level", std::to_string(level)}});
}

// The amount is handed over as the product holds it, not turned into text as a custom event's
// values are.
void ReportBuy(const ProductInfo& product, BuyLocations location) {
    Tavik::AnalyticControl::TrackBuy(product.ToString(), product.amount, std::string(Name(location)));
}
void ReportUse(const ProductInfo& product) {
    Tavik::AnalyticControl::TrackUse(product.ToString(), product.amount);
}

}  // namespace AnalyticHelper
