/*
 * Opens the leaderboard or the achievements through one shared routine that blocks input, prepares
 * the sign-in panel and then asks the service for its screen. The blocker raised first is lowered
 * by the final answer.
 */
#include "game/data/SocialHelper.h"

#include "game/data/AnalyticHelper.h"
#include "services/social/SocialControl.h"
#include "ui/panels/PanelBackdropTemplates.h"
#include "ui/panels/UINavigationController.h"

namespace SocialHelper {
namespace {

void Open(Tavik::UINavigationController& nav, bool leaderboard) {
    nav.ToggleBlockerPanel(true);
    // The sign-in handlers are registered before a screen is requested, since that request may
    // lead to a sign-in.
    auto& social = Tavik::SocialControl::instance();
    // Bound to the navigation, so that an answer arriving after its scene is gone does nothing.
    social.RegistLoginHandle(
        engine::Callback<>(&nav, [&nav] { nav.PushPanel("social_login", Tavik::PanelBackdropType::None); }),
        engine::Callback<bool>(&nav, [&nav](bool success) {
            // The panel is popped on failure as well; only a successful sign-in is reported.
            nav.PopPanel();
            if (success)
                AnalyticHelper::ReportLogin();
        }));
    // The result is ignored on purpose of unblocking: input returns whether the screen opened or
    // failed.
    engine::Callback<bool> done(&nav, [&nav](bool) { nav.ToggleBlockerPanel(false); });
    if (leaderboard)
        social.ShowLeaderboard(done);
    else
        social.ShowAchievements(done);
}

}  // namespace

void OpenLeaderboard(Tavik::UINavigationController& nav) {
    Open(nav, true);
}

void OpenAchievement(Tavik::UINavigationController& nav) {
    Open(nav, false);
}

}  // namespace SocialHelper
