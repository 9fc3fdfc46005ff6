// The board as a player sees it, drawn into a real window: every piece kind, the markers, the
// joint bars, a boss, the wheel and the aim guide. Set GORPY_KEEP_FRAMES to a folder to keep the
// picture for a person to look at.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/Screen.h"
#include "game/data/DStage.h"
#include "game/display/PictureWindow.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/WidgetShootGuide.h"

namespace {

/// The hue of a colour in degrees.
float Hue(engine::Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0)
        return 0;
    float h = hi == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : hi == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

/// A window, the drawing layer and the board on top of the usual field test.
class BoardPictureTest : public BoardTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(pictures.Open({540, 960, "board"}, &engine));
        engine::Camera::main()->backgroundColor = {0.36f, 0.24f, 0.55f, 1};
    }
    void TearDown() override { pictures.Close(); }

    /// Ties every pair of touching balls of one grade with a joint bar, as the joint upkeep does.
    void Tie(const std::vector<engine::Ref<VUnit>>& pieces) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                VUnit& a = *pieces[i];
                VUnit& b = *pieces[j];
                const float d = glm::distance(a.pos(), b.pos());
                if (a.type() != UnitType::Ball || !a.Equals(&b) || !a.canConnect() || !b.canConnect() ||
                    d > env->unitDistanceMax())
                    continue;
                UnitBallJoint* joint = TemplatePool::instance().SpawnJoint(a.shape(), env->canvas());
                const int style = env->CalcJointType(d * env->TO_PXL() - static_cast<float>(env->unitPxlSize()));
                const float length =
                    (d * env->TO_PXL() - static_cast<float>(env->unitSpansEx()[static_cast<std::size_t>(style)])) *
                    env->TO_UNT();
                joint->UpdateLinks(a.shape(), style, a.pos(), b.pos(), length);
            }
        }
    }

    PictureWindow pictures;
};

TEST_F(BoardPictureTest, ABoardOfEveryPieceLooksFinished) {
    // Rings of positions around the boss, filled with a stage's mix of pieces.
    DStage stage = DStage::CreateDefault();
    stage.initialUnitCount = 42;
    const auto positions = DStage::MakePositions({0, 0}, stage);
    const UnitType kinds[] = {UnitType::Coin, UnitType::Key, UnitType::Bomb, UnitType::Stone, UnitType::Minion};
    const int grades[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
    std::vector<engine::Ref<VUnit>> board;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const bool special = k % 7 == 3;
        VUnit& piece = special ? Piece(kinds[(k / 7) % 5], 1, positions[k]) : Ball(grades[(k * 5) % 14], positions[k]);
        board.emplace_back(&piece);
    }
    for (auto [index, marker] : {std::pair{2, UnitBehaviorType::Freeze},
                                 {9, UnitBehaviorType::Anchor},
                                 {16, UnitBehaviorType::Attack},
                                 {30, UnitBehaviorType::Freeze}}) {
        VUnit& piece = *board[static_cast<std::size_t>(index)];
        piece.AddBehavior(*TemplatePool::instance().SpawnUnitBehavior(marker, &piece.object()));
    }
    VObstacle& boss = Boss(ObstacleType::BossNormal, 5);
    auto& stepper = scene().CreateObject("Stepper").AddComponent<FieldStepper>();
    stepper.env = env;
    stepper.units = &board;
    Frames(60 * 3);
    Tie(board);
    boss.IncrLife(-1, {});

    // The wheel aims at the board with a green ball; a burst and a flight are under way.
    env->ResetWheel();
    env->DragWheelTo(glm::vec2(engine::Camera::main()->WorldToScreenPoint({-2.5f, -8, 0})));
    VUnit& current = Ball(4, glm::vec2(env->pivotShoot()->position()));
    current.setIsEnabled(false);
    env->ShowCurrUnit(UnitType::Ball, 4);
    env->shootGuide()->ToggleGuide(ShootGuideType::Unit);
    env->SpawnVfxEffect(VfxParticleType::BallExplode, {3.2f, 2.6f, 0}, 2);
    env->SpawnVfxEffect(VfxProjectileType::Key, 1, {-3, 3, 0}, {-5, 9, 0});
    Frames(8);

    const engine::gfx::Image shot = pictures.Keep("board");

    // Seven grades, seven clearly different hues on their balls' bodies.
    engine::Camera& cam = *engine::Camera::main();
    std::vector<float> hues;
    for (int grade = 1; grade <= 7; ++grade) {
        for (auto& u : board) {
            if (u->type() != UnitType::Ball || u->shape() != grade || u->behavior() != UnitBehaviorType::None)
                continue;
            const glm::vec3 at = cam.WorldToScreenPoint(u->pos() + glm::vec3(0.3f, -0.1f, 0));
            hues.push_back(Hue(shot.Pixel(static_cast<int>(at.x), shot.height() - 1 - static_cast<int>(at.y))));
            break;
        }
    }
    ASSERT_EQ(hues.size(), 7u);
    for (std::size_t i = 0; i < hues.size(); ++i)
        for (std::size_t j = i + 1; j < hues.size(); ++j) {
            const float apart = std::fabs(hues[i] - hues[j]);
            EXPECT_GT(std::min(apart, 360 - apart), 15) << "grades " << i + 1 << " and " << j + 1;
        }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
