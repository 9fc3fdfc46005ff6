// The local game service's screens as the player sees them. Setting GORPY_OVERLAY_SCREENSHOTS to
// a folder saves what each test draws there.
#include <memory>
#include <string>

#include "engine/widgets/Label.h"
#include "platform/OverlayDrawing.h"
#include "platform/TempFolder.h"
#include "platform/ads/AdCardView.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/device/MainThreadQueue.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/gameservice/ServiceScreenView.h"

using namespace platform::gameservice;

namespace {

// The card sits 16 units below the centre; its list starts 136 above the card's centre.
constexpr float kFirstRow = 120;
// Row n is n steps below the first: row 1 at 120 - 84 = 36, row 6 at 120 - 504 = -384. The first
// row's 120 is the 136 above the card's centre less the 16 the card sits lower.
constexpr float kRowStep = 84;
constexpr glm::vec2 kCloseButton{0, -308};

// Draws the service's screens on a test engine. The main-thread queue is attached to that engine
// too, so running frames both finishes requests and delivers their answers, with no Drain in the
// tests.
class ServiceScreenViewTest : public OverlayDrawTest {
protected:
    void SetUp() override {
        OverlayDrawTest::SetUp();
        // Done for every test, since the queue is shared while the engine belongs to one test.
        platform::MainThreadQueue::Shared().Attach(*engine);
        service = std::make_shared<LocalGameService>(folder.path());
        service->Attach(*engine);
        ServiceScreenView::Connect(*service);
    }
    void TearDown() override {
        // The service goes before the engine it is attached to.
        service.reset();
        OverlayDrawTest::TearDown();
    }

    void SignIn() {
        service->Authenticate(nullptr);
        Run(0.4);
        // A failed ASSERT leaves only this helper; the test that called it carries on and fails at
        // its own checks.
        ASSERT_TRUE(service->IsAuthenticated());
    }
    /// The label text of the screen on show, by the view's part.
    std::string Text(engine::Ref<engine::widgets::Label> ServiceScreenView::*part) {
        // No view on screen, or a view without that label, gives "(none)", so a check fails with a
        // readable text and not on a null pointer.
        auto* view = engine::FindObjectOfType<ServiceScreenView>();
        return view && (view->*part) ? (view->*part)->text : std::string("(none)");
    }

    // Each test has a new folder, so scores and progress never carry over. Declared before the
    // service, it is also removed after it.
    TempFolder folder;
    std::shared_ptr<LocalGameService> service;
};

}  // namespace

TEST_F(ServiceScreenViewTest, SigningInAndOutIsToldByANoticeThatGoesAwayByItself) {
    service->script.playerName = "Ada";
    SignIn();
    const engine::gfx::Image image = Shot("signed-in");
    EXPECT_PIXEL(image, glm::vec2(-186, 418), look::blue) << "the player's disc on the notice";
    EXPECT_EQ(Text(&ServiceScreenView::title), "Signed in as Ada");
    Back();
    // The notice is a ServiceScreenView like the full screens, which is why this lookup finds it.
    EXPECT_TRUE(engine::FindObjectOfType<ServiceScreenView>()) << "the back key is not for notices";
    // Time enough for the notice to run out; nothing in the test closes it.
    Run(2.5);
    EXPECT_FALSE(engine::FindObjectOfType<ServiceScreenView>());
    EXPECT_PIXEL(Frame(), glm::vec2(-186, 418), engine::Color::Black());

    service->SignOut();
    Frame();
    EXPECT_EQ(Text(&ServiceScreenView::title), "Signed out");
}

TEST_F(ServiceScreenViewTest, TheLeaderboardsShowThePlayersBestScoresAndCloseByTheButton) {
    service->script.playerName = "Ada";
    SignIn();
    // A notice still on show could be the view that Text finds, in place of the leaderboards.
    Run(3.0);  // the notice has gone
    service->ReportScore(1200, "best", nullptr);
    service->ReportScore(900, "best", nullptr);
    service->ReportScore(42, "weekly", nullptr);
    service->ShowLeaderboardUI();
    Frame();
    const engine::gfx::Image image = Shot("leaderboards");
    EXPECT_PIXEL(image, glm::vec2(-34, 334), look::amber);  // the trophy's disc
    EXPECT_PIXEL(image, glm::vec2(-150, -250), look::face);
    // Three reports make two rows, since both "best" scores share one. Their trophies are at 120 +
    // 6 = 126 and 126 - 84 = 42.
    for (int row = 0; row < 2; ++row)
        EXPECT_PIXEL(image, glm::vec2(-176, kFirstRow - kRowStep * static_cast<float>(row) + 6), look::amber)
            << "the trophy of row " << row;
    EXPECT_EQ(Text(&ServiceScreenView::player), "Signed in as Ada");

    Tap(kCloseButton);
    EXPECT_FALSE(service->screen());
    EXPECT_PIXEL(Frame(), glm::vec2(-150, -250), engine::Color::Black());
}

TEST_F(ServiceScreenViewTest, ALongListScrollsInsideTheCard) {
    SignIn();
    Run(3.0);
    // Seven rows are more than the list can show at once, which gives it something to scroll.
    for (int board = 1; board <= 7; ++board)
        service->ReportScore(100 * board, "board_" + std::to_string(board), nullptr);
    service->ShowLeaderboardUI();
    Frame();
    // Where the last trophy would be without scrolling: 120 - 504 + 6 = -378, far below the list.
    const glm::vec2 lastRow{-176, kFirstRow - kRowStep * 6 + 6};
    // Still on the card but under the list. Uncut, the fifth row's trophy would be at 120 - 336 +
    // 6 = -210 and the rows after it lower still, running over this part of the card.
    const glm::vec2 belowTheList{-176, -230};
    EXPECT_PIXEL(Frame(), belowTheList, look::face) << "rows beyond the list are cut off";

    Drag({0, -100}, {0, 400});  // far more than the list is longer
    const engine::gfx::Image scrolled = Shot("leaderboards-scrolled");
    // The rows move by as much as they overflow the list: 7 rows of 84 less the list's 382.
    EXPECT_PIXEL(scrolled, lastRow + glm::vec2(0, 7 * kRowStep - 382), look::amber)
        << "the last row at the bottom of the list, and no further";
    EXPECT_PIXEL(scrolled, belowTheList, look::face);

    // Another 500 units the other way, held at the start of the list, so the first trophy is back
    // at 126 and not lower.
    Drag({0, 100}, {0, -400});
    EXPECT_PIXEL(Frame(), glm::vec2(-176, kFirstRow + 6), look::amber) << "back at the top";
}

TEST_F(ServiceScreenViewTest, TheAchievementsShowProgressAndStarTheUnlockedOnes) {
    SignIn();
    Run(3.0);
    service->ReportProgress("clear_10", 40, nullptr);
    service->ReportProgress("first_win", 100, nullptr);
    service->ShowAchievementsUI();
    Frame();
    const engine::gfx::Image image = Shot("achievements");
    // The bar belongs to "clear_10", which is the first row. The filled part reaches past x -130
    // and ends before x 60.
    EXPECT_PIXEL(image, glm::vec2(-130, kFirstRow - 15), look::violet) << "40% of the bar";
    EXPECT_PIXEL(image, glm::vec2(60, kFirstRow - 15), look::track);
    EXPECT_PIXEL(image, glm::vec2(-176, kFirstRow), engine::gfx::ColorFromBytes(208, 212, 222)) << "locked";
    // "first_win" at 100% is the second row, one step down at y 36, and its star has the unlocked
    // colour.
    EXPECT_PIXEL(image, glm::vec2(-176, kFirstRow - kRowStep), engine::gfx::ColorFromBytes(245, 184, 46)) << "unlocked";

    Back();
    EXPECT_FALSE(service->screen());
}

TEST_F(ServiceScreenViewTest, AScreenWithNothingToShowSaysSo) {
    // Nobody signs in here, so the screen opens without a notice before it and without entries.
    service->ShowAchievementsUI();
    Frame();
    const engine::gfx::Image image = Shot("achievements-empty");
    EXPECT_PIXEL(image, glm::vec2(0, 54), engine::gfx::ColorFromBytes(213, 217, 226)) << "the empty star";
    EXPECT_EQ(Text(&ServiceScreenView::player), "Not signed in");
}

TEST_F(ServiceScreenViewTest, TheBackKeyClosesOnlyTheTopmostView) {
    // A local, so the ad network is gone before TearDown takes the engine away.
    auto ads = std::make_shared<platform::ads::LocalAdNetwork>();
    ads->Attach(*engine);
    platform::ads::AdCardView::Connect(*ads);
    service->ShowLeaderboardUI();
    ads->OpenTestSuite();  // drawn over any screen of the game service
    // Opened after the test suite, yet the suite must get the key first: what counts is which view
    // is drawn on top, not which was opened last.
    service->ShowAchievementsUI();
    Frame();
    Back();
    EXPECT_FALSE(ads->fullScreenCard());
    EXPECT_TRUE(service->screen());
    EXPECT_FALSE(input->backPressed()) << "the game under the views does not hear the key";
    Back();
    // One key press leaves no service screen at all, so the leaderboards opened earlier are not
    // waiting under the achievements.
    EXPECT_FALSE(service->screen());
    Back();
    EXPECT_TRUE(input->backPressed()) << "with nothing left to close, the game hears it";
}
