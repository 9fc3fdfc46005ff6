// The shipped panels and scenes as content: every panel of the template table comes up on the
// title scene with the controller it needs, opens without a frame at full size, and takes a tap.
#include "engine/widgets/SpriteWidget.h"
#include "game/GameFixture.h"
#include "game/screens/PanelType.h"
#include "game/screens/menus/PanelPause.h"
#include "game/screens/menus/PanelTitle.h"
#include "game/screens/rewards/PanelAttend.h"
#include "game/screens/rewards/PanelItemBuy.h"
#include "game/screens/rewards/PanelRewardChest.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "ui/panels/PanelTemplates.h"

namespace {

class PanelContentTest : public GameTest {
protected:
    void StartTitle() {
        // Set before the load, so that the title scene already finds level 1 cleared when it
        // starts.
        GameData::instance().SetLastClearedLevel(1, true);
        engine.LoadSceneNow("Title");
        Frames(2);
    }
};

TEST_F(PanelContentTest, EveryPanelOfTheTableOpensOnTheTitleScene) {
    StartTitle();
    ASSERT_TRUE(WaitFor([this] { return TopType() == "attend"; }, 3))
        << "the day's calendar comes first; " << TopType() << " " << (errors.empty() ? "" : errors.front());
    // With the calendar gone, the loop pushes and pops one panel at a time instead of stacking
    // them on top of it.
    nav().PopPanel();
    const auto& table = Tavik::PanelTemplates::instance().templates;
    // Without a lower bound, an empty or truncated table would let the loop below pass without
    // checking anything.
    ASSERT_GE(table.size(), 25u);
    for (const auto& row : table) {
        if (row.name == PanelType::STAGE_START)
            continue;  // the in-game screen's own
        Tavik::UIPanelController* panel = nav().PushPanel(row.name);
        ASSERT_TRUE(panel) << row.name;
        EXPECT_EQ(panel->GetPanelType(), row.name);
        Frames(2);
        nav().PopPanel();
        Frames(1);
    }
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PanelContentTest, APanelIsNeverDrawnAtFullSizeBeforeItsOpeningTween) {
    StartTitle();
    WaitFor([this] { return TopType() == "attend"; }, 3);
    nav().PopPanel();
    for (const char* type : {"option", "stage_ready", "review"}) {
        Tavik::UIPanelController* panel = nav().PushPanel(type);
        engine::Object* window = panel->object().Find("Window");
        ASSERT_TRUE(window) << type;
        auto* card = window->Find("Card")->GetComponent<engine::widgets::SpriteWidget>();
        bool shownSmall = false;
        for (int frame = 0; frame < 30; ++frame) {
            const bool drawn = window->activeInHierarchy() && card->effectiveAlpha() > 0.01f;
            // Only the first drawn frame is held to the limit, since the later frames are meant to
            // grow to full size. A first scale of 0.5 passes, while 1.0 fails.
            if (drawn && !shownSmall) {
                EXPECT_LT(window->localScale().x, 0.99f) << type << " is drawn at full size before it springs in";
                shownSmall = true;
            }
            // Advancing after the check means that pass 0 sees the panel just as PushPanel left
            // it, before any frame has run.
            Frames(1);
        }
        // Catches a panel that never became visible in the 30 passes, for which the size check
        // above would never have run.
        EXPECT_TRUE(shownSmall) << type;
        EXPECT_FLOAT_EQ(window->localScale().x, 1.0f) << type;
        nav().PopPanel();
        Frames(1);
    }
}

}  // namespace
