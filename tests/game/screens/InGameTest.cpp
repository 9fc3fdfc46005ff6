// The in-game screen's rules one at a time, on the real game scene.
#include <set>

#include "../GameFixture.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/window/WindowEvent.h"
#include "game/data/DStage.h"
#include "game/data/G.h"
#include "game/field/VObstacle.h"
#include "game/screens/PanelType.h"
#include "game/screens/ingame/VWidgetUseItem.h"
#include "game/screens/scenes/SceneBase.h"
#include "game/screens/widgets/WidgetMission.h"

namespace {

// Adds to the game fixture the steps these tests share: starting a level up to the first aim,
// pressing the back key and collecting warnings from the log.
class InGameTest : public GameTest {
protected:
    // A failed check in here leaves only this helper, not the test that called it, so the lines
    // after the call still run.
    void Play() {
        Start();
        ASSERT_TRUE(WaitForAim());
    }
    // The key goes through the window's event queue as a real press would, and two frames give the
    // screen time to handle it.
    void PressBack() {
        input.Push(engine::WindowEvent{engine::WindowEvent::Type::Back});
        Frames(2);
    }
    bool Warned(const std::string& part) {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& w) { return w.find(part) != std::string::npos; });
    }
    // Only lines logged after this call are collected, so it comes before the action whose warning
    // is expected.
    void ListenForWarnings() {
        engine::Log::AddListener(
            engine::Log::Listener(&listening, [this](engine::LogLevel level, const std::string& line) {
                if (level == engine::LogLevel::Warning)
                    warnings.push_back(line);
            }));
    }
    std::vector<std::string> warnings;
};

TEST_F(InGameTest, TheGoalShowsItsAmountThroughItsFormat) {
    Play();
    WidgetMission& mission = *screen().widMission;
    EXPECT_EQ(mission.missionType, MissionType::Ball1);
    EXPECT_TRUE(mission.widMissionBall->activeSelf());
    EXPECT_FALSE(mission.widMissionKey->activeSelf());
    EXPECT_EQ(mission.sprMissionBall->spriteName(), "icon_gorpy1");
    // The format is applied at each update, so changing it between updates is enough. An empty
    // format falls back to the bare number.
    for (auto [format, shown] : {std::pair{"X{0}", "X5"}, {"", "5"}, {"{0} left", "5 left"}}) {
        mission.formatAmount = format;
        mission.UpdateProgress(0, 5);
        EXPECT_EQ(mission.lblMissionBall->text, shown) << format;
    }
}

// The joint pass that takes marked pieces stills the whole board, a shot in flight included, so a
// shot made between the marking and that pass would never report its hit.
TEST_F(InGameTest, NoShotLeavesWhilePiecesWaitForTheirRemoval) {
    Play();
    // The gate must be open at first, otherwise finding it closed below would prove nothing. No
    // frame runs between the marking and that check, so the piece is still waiting there.
    ASSERT_TRUE(screen().CanInteraction(false));
    model().AddRemovableUnits(*model().units.front());
    EXPECT_FALSE(screen().CanInteraction(false)) << "marked, not yet taken";
    EXPECT_TRUE(WaitForAim()) << "the gate opens once the removal is done";
    EXPECT_TRUE(model().removableUnits.empty());
}

// An attack mark's missile is on its way when the last mission is met: play stops for the change,
// so the missile's arrival must start it.
TEST_F(InGameTest, AMissileLandingAfterTheMissionsAreMetStillEndsTheStage) {
    // Play starts at the level after the last one cleared, here level 5.
    GameData::instance().SetLastClearedLevel(4, true);
    Play();
    ASSERT_EQ(model().levelId(), 5);
    // Two changes lead from stage 1 to stage 3. Each wait needs both the new stage number and an
    // open gate, so the next change doesn't start while the board is still being set up.
    for (int stage = 1; stage < 3; ++stage) {
        screen().NextStage();
        ASSERT_TRUE(WaitFor([&] { return model().stageId() == stage + 1 && screen().CanInteraction(false); }, 20));
    }
    VUnit* marked = nullptr;
    for (const auto& u : model().units)
        if (u && u->behavior() == UnitBehaviorType::Attack)
            marked = u.TryGet();
    ASSERT_NE(marked, nullptr) << "the last stage places attack marks";
    bool met = false;
    // The level's own missions give way to one that the test switches by hand. It is still unmet
    // when the kill sends the missile off and is met before any frame runs, so the missile's
    // arrival is what has to notice it.
    model().stageMissions = {[&met] { return met; }};
    screen().KillUnit(*marked);
    met = true;
    EXPECT_TRUE(WaitFor([this] { return TopType() == "stage_clear"; }, 20)) << screen().GetPanelDescription();
}

TEST_F(InGameTest, StarMarkersSitAtTheirThresholdsAndLightByScore) {
    Play();
    PanelGame& game = screen();
    // The third marker stands at the end of the bar and the others in proportion to its threshold.
    // With thresholds of 100, 200 and 400, the first two would sit at a quarter and a half of the
    // span.
    const std::vector<int> stars = model().level()->stars;  // the first level's
    const float p0 = game.starPositions[0].x;
    const float span = game.starPositions[2].x - p0;
    EXPECT_FLOAT_EQ(game.widStarPivot[0]->localPosition().x, p0 + span * static_cast<float>(stars[0]) / stars[2]);
    EXPECT_FLOAT_EQ(game.widStarPivot[1]->localPosition().x, p0 + span * static_cast<float>(stars[1]) / stars[2]);
    EXPECT_FLOAT_EQ(game.widStarPivot[2]->localPosition().x, game.starPositions[2].x);

    // Counts the lit stars and also checks that each star shows exactly one of its two faces.
    auto lit = [&game] {
        int n = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            n += game.widStarOn[i]->activeSelf() ? 1 : 0;
            EXPECT_NE(game.widStarOn[i]->activeSelf(), game.widStarOff[i]->activeSelf());
        }
        return n;
    };
    EXPECT_EQ(lit(), 0);
    // One point below the threshold lights nothing and the exact threshold lights the star, so the
    // comparison includes equality. The stars are refreshed by hand after each change of score.
    GameData::instance().SetScore(stars[0] - 1);
    game.UpdateStar();
    EXPECT_EQ(lit(), 0);
    GameData::instance().SetScore(stars[0]);
    game.UpdateStar();
    EXPECT_EQ(lit(), 1);
    GameData::instance().SetScore(stars[2] + 50);
    game.UpdateStar();
    EXPECT_EQ(lit(), 3);
}

TEST_F(InGameTest, TheBackKeyPausesPlayButNotAShotInFlight) {
    Start();
    Frames(3);
    ASSERT_EQ(TopType(), "stage_start");
    PressBack();
    ASSERT_TRUE(WaitForAim()) << "the key closes the start panel and the level starts";
    EXPECT_NE(TopType(), "pause");

    ShootAt(*PickTarget());
    ASSERT_TRUE(model().currUnit && model().currUnit->isWaitHitOther()) << "the shot flies";
    EXPECT_FALSE(screen().CanOpenPanel());
    PressBack();
    // STATIC is the type on top when no panel is open, as the end of this test shows after the
    // pause has closed.
    EXPECT_EQ(TopType(), "STATIC") << "no pause while a shot flies through the board";

    ASSERT_TRUE(WaitForAim());
    PressBack();
    ASSERT_EQ(TopType(), "pause");
    EXPECT_TRUE(model().units.front()->isFreezed()) << "the covered board stands still";
    // The pause panel has to finish opening first, so that the second press is a request to close
    // it and not one made during its opening.
    ASSERT_TRUE(WaitFor([this] { return nav().topPanel()->isOpened(); }, 5));
    PressBack();
    ASSERT_TRUE(WaitFor([this] { return TopType() == "STATIC"; }, 5));
    EXPECT_FALSE(model().units.front()->isFreezed());
    EXPECT_TRUE(WaitForAim(1));
}

TEST_F(InGameTest, AQueuedPanelWaitsUntilNoOtherIsOpen) {
    Play();
    screen().OnAppPause();
    ASSERT_EQ(TopType(), "pause");
    // The queue takes a function that opens the panel, not the panel itself, so nothing is pushed
    // until its turn comes.
    screen().AddPanelQueue([this]() { return nav().PushPanel(PanelType::GAME_OVER); });
    Frames(20);
    EXPECT_EQ(TopType(), "pause") << "the queued panel waits";
    EXPECT_EQ(screen().panelQueue.size(), 1u);
    ASSERT_TRUE(WaitFor([this] { return nav().topPanel()->isOpened(); }, 5));
    // Resume is pressed only once the pause panel is fully open. Its closing is what frees the way
    // for the queued panel.
    Tap(*nav().topPanel()->object().Find("Window/Resume"));
    ASSERT_TRUE(WaitFor([this] { return TopType() == "game_over"; }, 5)) << "it opens once the pause panel has closed";
    EXPECT_TRUE(screen().panelQueue.empty());
}

TEST_F(InGameTest, BlockedPositionsStayEmptyAndKeepEveryGuaranteedPiece) {
    GameData::instance().SetLastClearedLevel(1, true);
    Play();
    // Builds the second stage directly, without playing the first, because the test needs a stage
    // with blocked positions.
    screen().MakeStage(2);
    ASSERT_TRUE(WaitForAim()) << "the board slides in";
    const DStage& stage = model().stage();
    ASSERT_FALSE(stage.blockedPositions.empty());
    // Blocking positions must not cost pieces: the board still holds the full count, including
    // each key and coin the stage asks for.
    EXPECT_EQ(static_cast<int>(model().units.size()), stage.initialUnitCount);
    int keys = 0, coins = 0;
    for (const auto& u : model().units) {
        keys += u->type() == UnitType::Key;
        coins += u->type() == UnitType::Coin;
    }
    EXPECT_EQ(keys, stage.genKey);
    EXPECT_EQ(coins, stage.genCoin);
    // Blocked positions are indices into the full list of places, so the list is made again from
    // the same stage. No piece may stand within 0.3 of a blocked place.
    const auto positions = DStage::MakePositions({0, 0}, stage);
    for (int blocked : stage.blockedPositions)
        for (const auto& u : model().units)
            EXPECT_GT(
                glm::distance(glm::vec2(u->object().localPosition()), positions[static_cast<std::size_t>(blocked)]),
                0.3f);
}

TEST_F(InGameTest, BossActionsWithoutCandidatesOnlyWarn) {
    ListenForWarnings();
    Play();
    const std::size_t pieces = model().units.size();
    // This behaviour names no target types, so there is nothing to choose from and the action must
    // end in a warning.
    DObstacleBehavior spawn(ObstacleBehaviorType::Spawn, 1, 2, 2);
    screen().OnObstacleAction(spawn, 2);
    EXPECT_TRUE(Warned("ActObstacleSpawn"));
    DObstacleBehavior freeze(ObstacleBehaviorType::Freeze, 1, 1, 1);
    // The freeze does name a type, but no coin is available on this board, so the choice comes out
    // empty in a different way.
    freeze.targets = {UnitType::Coin};
    screen().OnObstacleAction(freeze, 1);
    EXPECT_TRUE(Warned("ActObstacleFreeze:: availableTypes.Length == 0"));
    EXPECT_EQ(model().units.size(), pieces);

    // The same behaviour now has a type and a grade to choose from. New pieces are added at the
    // end of the list, so those from the old count onwards are the three just made.
    spawn.targets = {UnitType::Ball};
    spawn.shapes = {3};
    screen().OnObstacleAction(spawn, 3);
    ASSERT_EQ(model().units.size(), pieces + 3);
    for (std::size_t i = pieces; i < model().units.size(); ++i)
        EXPECT_EQ(model().units[i]->shape(), 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameTest, PairKeysAreTheSameEitherWayAndNeverShared) {
    Play();
    VUnit& a = *model().units[0];
    VUnit& b = *model().units[1];
    VUnit& c = *model().units[2];
    // The serial numbers are set by hand to mix near and distant values. The set drops equal keys,
    // so a size of 3 means that no two pairs share one.
    a.setHash(1);
    b.setHash(1001);
    c.setHash(2);
    EXPECT_EQ(screen().PairId(a, b), screen().PairId(b, a));
    std::set<int> ids{screen().PairId(a, b), screen().PairId(a, c), screen().PairId(b, c)};
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(InGameTest, ASceneControllerWithoutNavigationFailsAtOnce) {
    std::vector<std::string> problems;
    // Listening starts before the controller is added, because its error is logged while the
    // component is being added and no frame follows.
    engine::Log::AddListener(
        engine::Log::Listener(&listening, [&problems](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error)
                problems.push_back(line);
        }));
    scene().CreateObject("Controller").AddComponent<SceneGame>();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("No UINavigationController found."), std::string::npos);
    EXPECT_FALSE(G::isInited) << "nothing else of the controller ran";
}

}  // namespace

namespace {

TEST_F(InGameTest, AShotThatTouchesNothingCountsAsAContactWithNothing) {
    ListenForWarnings();
    Play();
    // With each piece on the board disabled, the shot has nothing to make contact with and only
    // the time limit can resolve it.
    for (const auto& u : model().units)
        u->setIsEnabled(false);
    ShootAt({0, -1, 0});
    // The shot settles among the balls at the centre and may merge there, even meet the mission.
    ASSERT_TRUE(WaitFor([this] { return screen().CanInteraction(false) || screen().waitStageReady; }, 6))
        << "the shot is resolved after the time limit";
    EXPECT_TRUE(Warned("touched nothing"));
}

TEST_F(InGameTest, CancellingAnItemOrChangingStageDropsTheChoiceAndItsMarks) {
    GameData::instance().IncrItemBomb(1, false);
    GameData::instance().IncrItemMissile(1, false);
    Play();
    VWidgetUseItem& bomb = *screen().btnUseItemBomb;
    VWidgetUseItem& missile = *screen().btnUseItemMissile;
    // Counts the pieces whose selection mark is showing.
    auto marked = [this] {
        int n = 0;
        for (const auto& u : model().units)
            n += u->widSelect->activeSelf();
        return n;
    };

    Tap(bomb.btnUse->object());
    ASSERT_TRUE(model().isItemMode);
    EXPECT_TRUE(bomb.isSelected());
    EXPECT_FALSE(missile.isEnabled()) << "one item at a time";
    // Calling the handlers directly goes past the disabled button, so the screen itself must
    // refuse a second item and ignore a cancel meant for another one.
    screen().OnClick_ItemUse(ProductItemType::missile);
    screen().OnClick_ItemCancel(ProductItemType::missile);
    EXPECT_EQ(model().itemType, ProductItemType::bomb) << "the other item neither replaces nor cancels it";

    field().InitDragWheel({});
    // Scaling the position by 1.5 keeps the aim in the piece's direction from the centre but
    // farther out: (2, 1) becomes (3, 1.5).
    field().DragWheelTo(WorldToScreen(model().units.front()->pos() * 1.5f));  // aim at a piece
    screen().UpdateGuide();
    // At least one mark must exist here, or finding none after the cancel would prove nothing.
    ASSERT_GT(marked(), 0) << "the bomb's targets are marked";
    Tap(bomb.btnCancel->object());
    EXPECT_FALSE(model().isItemMode);
    EXPECT_EQ(marked(), 0) << "cancelling clears the marks";
    EXPECT_TRUE(missile.isEnabled());
    EXPECT_FALSE(bomb.isSelected());

    Tap(missile.btnUse->object());
    ASSERT_TRUE(model().isItemMode);
    // Another item is chosen first, so the stage change has a choice to drop. The checks follow
    // without a frame in between, so the reset must happen within this call.
    screen().NextStage();
    EXPECT_FALSE(model().isItemMode) << "a stage change drops the choice";
    EXPECT_FALSE(missile.isSelected()) << "and the button shows its use face again";
    EXPECT_TRUE(bomb.isEnabled());
}

}  // namespace
