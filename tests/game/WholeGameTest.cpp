// The whole game driven by touches alone, without a window: a level played to its clear, a level
// of several stages, both items, and a level lost to game over.
#include "GameFixture.h"
#include "game/screens/ingame/VWidgetUseItem.h"

namespace {

using WholeGameTest = GameTest;

TEST_F(WholeGameTest, AFirstLevelIsPlayedByTouchToItsClear) {
    Start();
    ASSERT_TRUE(WaitFor([this] { return TopType() == "stage_start"; }, 5)) << "the level opens on its start panel";
    EXPECT_FALSE(screen().isReady);
    ASSERT_TRUE(WaitForAim()) << "the start panel closes by itself";
    EXPECT_EQ(model().levelId(), 1);
    EXPECT_TRUE(screen().widTutorialStep1->activeSelf()) << "the first hint shows on a first play";

    // The count is read before the shot because the check below compares against it: a level with
    // 20 shots left has to show 19 as soon as ShootAt returns, with no wait for the piece to land.
    const int before = model().GetRemainShootCount();
    ShootAt(*PickTarget());
    EXPECT_EQ(model().GetRemainShootCount(), before - 1);
    EXPECT_FALSE(screen().widTutorialStep1->activeSelf()) << "the first shot hides the hint";
    EXPECT_TRUE(Played("gorpy_shoot"));

    // One shot was already fired by hand above, so the failure text reports made + 1. PlayUntil
    // can stop at its limit of 24 while the last piece is still settling, which is why a separate
    // wait for the clear follows it.
    const int made = PlayUntil([this] { return Cleared(); }, 24);
    ASSERT_TRUE(WaitFor([this] { return Cleared(); }, 15)) << "after " << made + 1 << " shots";
    EXPECT_TRUE(Played("gorpy_hit"));
    EXPECT_TRUE(Played("gorpy_explode"));
    GameData& player = GameData::instance();
    EXPECT_GT(player.GetScore(), 0);
    EXPECT_EQ(player.GetLastClearedLevel(), 1);
    EXPECT_EQ(screen().lblMoves->text, std::to_string(model().GetRemainShootCount()));
    // The test starts without stars, so the whole balance has to equal the award of this one
    // clear. The level of two stages below needs a remembered starting balance for the same check.
    EXPECT_EQ(player.GetStar(), model().GetEarnedStar(player.GetScore()));
    // The text after << is evaluated only when the expectation fails, so front() is never called
    // on an empty list here.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The clear panel leads back to the title.
    ASSERT_TRUE(WaitFor([this] { return nav().topPanel()->isOpened(); }, 5));
    Tap(*nav().topPanel()->object().Find("Window/Continue"));
    ASSERT_TRUE(WaitFor([this] { return scene().key() == "Title"; }, 10));
}

TEST_F(WholeGameTest, ALevelOfTwoStagesChangesStageOnceAndClearsOnce) {
    // The progress is set before Start(), so the run opens on level 2, the one after the last
    // cleared level. The checks on levelId and stageId confirm this before a shot is spent.
    GameData::instance().SetLastClearedLevel(1, true);
    Start();
    ASSERT_TRUE(WaitForAim());
    ASSERT_EQ(model().levelId(), 2);
    ASSERT_EQ(model().stageId(), 1);
    // The predicate also stops on Cleared(). A level that ended without changing its stage would
    // then fail at once on the stageId check, rather than go on until the 40 shots are used up.
    PlayUntil([this] { return model().stageId() == 2 || Cleared(); }, 40);
    ASSERT_EQ(model().stageId(), 2) << "the ball stage is met";
    ASSERT_TRUE(WaitForAim()) << "the new board slides in and play goes on";
    EXPECT_EQ(model().missionType(), MissionType::Key);
    const int stars = GameData::instance().GetStar();
    // The shots are topped up: this road is about the stage change, not the player's luck.
    PlayUntil(
        [this] {
            // levelShootCount counts the shots used, so lowering it gives shots back: at 13 it
            // drops to 10 and three shots return, while 7 stays 7. This runs each time the
            // predicate is asked, so the level cannot end for want of shots.
            model().levelShootCount = std::min(model().levelShootCount, 10);
            return Cleared();
        },
        60);
    ASSERT_TRUE(WaitFor([this] { return Cleared(); }, 15))
        << TopType() << " after " << model().levelShootCount << " shots\n"
        << screen().GetPanelDescription();
    EXPECT_TRUE(Played("key_explode"));
    // The pause leaves time for a second clear panel or a second award to turn up. Checked right
    // at the clear, both could still be on their way and the counts below would pass too early.
    Seconds(3);
    EXPECT_EQ(TopType(), "stage_clear");
    EXPECT_EQ(nav().panelCount(), 2) << "one clear panel";
    EXPECT_EQ(GameData::instance().GetStar(), stars + model().GetEarnedStar(GameData::instance().GetScore()))
        << "the stars are awarded once";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WholeGameTest, BothItemsFlyFromTheWheelAndCostNoShot) {
    // With false the item goes straight into the balance rather than the reward queue, so it can
    // be used in this run. One of each is given, so HasItem has to be false after a single use.
    GameData::instance().IncrItemBomb(1, false);
    GameData::instance().IncrItemMissile(1, false);
    Start();
    ASSERT_TRUE(WaitForAim());
    // The count is taken once, before the loop, and both items are held against it. A shot charged
    // for the first item would therefore show in its own pass and again in the second.
    const int shots = model().GetRemainShootCount();
    for (VWidgetUseItem* button : {screen().btnUseItemBomb.TryGet(), screen().btnUseItemMissile.TryGet()}) {
        const ProductItemType type = button->type;
        ASSERT_TRUE(WaitForAim());
        // The tap only switches the model to item mode. The item itself leaves with the next
        // ShootAt, which is why isItemMode and itemType are checked between the two.
        Tap(button->btnUse->object());
        ASSERT_TRUE(model().isItemMode) << static_cast<int>(type);
        EXPECT_EQ(model().itemType, type);
        ShootAt(*PickTarget());
        EXPECT_TRUE(screen().isItemFlying());
        EXPECT_FALSE(screen().CanInteraction(false)) << "no shot while the item flies";
        ASSERT_TRUE(WaitForAim());
        EXPECT_FALSE(model().isItemMode);
        EXPECT_FALSE(GameData::instance().HasItem(type)) << static_cast<int>(type);
        EXPECT_EQ(model().GetRemainShootCount(), shots);
    }
    EXPECT_TRUE(Played("bomb_explode"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WholeGameTest, ALevelOutOfShotsOffersARevive) {
    Start();
    ASSERT_TRUE(WaitForAim());
    // One shot is left: with a limit of 20 the used count becomes 19. The model is written
    // directly here, so UpdateMove is called by hand afterwards.
    model().levelShootCount = model().GetShootLimit() - 1;  // the last shot of the level
    screen().UpdateMove();
    ShootAt(Miss());
    ASSERT_TRUE(WaitFor([this] { return TopType() == "game_continue"; }, 15));
    EXPECT_TRUE(screen().isDead);

    // Coins pay for five more shots on the same board.
    GameData::instance().IncrCoin(500, false);
    // The panel type is already on top before its opening has finished, so the tap waits for
    // isOpened() as well.
    ASSERT_TRUE(WaitFor([this] { return nav().topPanel()->isOpened(); }, 5));
    Tap(*nav().topPanel()->object().Find("Window/Revive"));
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(model().GetRemainShootCount(), 5);
    EXPECT_EQ(GameData::instance().GetReviveCount(), 1);

    // The revive left five shots, and counting four more as used leaves 5 - 4 = 1, so the next
    // miss runs the level out again.
    model().levelShootCount += 4;  // again the last shot
    ShootAt(Miss());
    ASSERT_TRUE(WaitFor([this] { return TopType() == "game_continue"; }, 15)) << TopType() << "\n"
                                                                              << screen().GetPanelDescription();
    ASSERT_TRUE(WaitFor([this] { return nav().topPanel()->isOpened(); }, 5));
    Tap(*nav().topPanel()->object().Find("Window/Close"));
    ASSERT_TRUE(WaitFor([this] { return TopType() == "game_over"; }, 5)) << "a refused revive ends the level";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WholeGameTest, AShotStillFlyingWhenTheStageIsMetLeavesWithTheBoard) {
    GameData::instance().SetLastClearedLevel(1, true);
    Start();
    ASSERT_TRUE(WaitForAim());
    ASSERT_TRUE(model().HasNextStage());
    ShootAt(Miss());
    // The pointer is kept to recognise this piece later. Once the stage has changed it is only
    // compared with the current unit and no longer dereferenced, because the piece may be gone
    // with its board.
    VUnit* flying = model().currUnit.TryGet();
    ASSERT_TRUE(flying && flying->isWaitHitOther()) << "the shot is on its way";
    flying->setIsEnabled(false);  // through an empty part of the board: it touches nothing for now
    screen().NextStage();         // the missions met by an earlier shot's removal
    ASSERT_TRUE(WaitFor([this] { return model().stageId() == 2 && screen().CanInteraction(false); }, 20));
    EXPECT_NE(model().currUnit.TryGet(), flying) << "the shot left with the old board";

    // Each shot of the new stage lands and brings the next piece, well before a shot times out.
    model().stageMissions = {[] { return false; }};  // the shots below may free keys: keep the stage going
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(WaitForAim());
        // The current piece and the count are noted before the shot. A different piece in
        // currUnit, together with an open board, is the sign that the shot has landed and the turn
        // has passed on.
        VUnit* shooter = model().currUnit.TryGet();
        const int left = model().GetRemainShootCount();
        ShootAt(Miss());
        EXPECT_TRUE(WaitFor(
            [&] {
                return screen().waitStageReady ||
                       (model().currUnit.TryGet() != shooter && screen().CanInteraction(false));
            },
            2))
            << "shot " << shot;
        EXPECT_EQ(model().GetRemainShootCount(), left - 1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
