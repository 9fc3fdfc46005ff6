#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "FieldFixture.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "foundation/scene/TemplateUtil.h"
#include "game/data/DLevel.h"
#include "game/field/GameEnvironment.h"
#include "game/field/PlayerRecord.h"
#include "game/field/TemplatePool.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"

/// The player's state as play sees it: a few levels and the run's score.
class TestPlayer : public PlayerRecord {
public:
    std::map<int, DLevel> levels;
    int scoreMax = 0;
    int score = 0;
    std::vector<int> gains;

    DLevel GetLevel(int id) override {
        auto it = levels.find(id);
        if (it == levels.end())
            throw std::out_of_range("no level");
        return it->second;
    }
    void SetScoreMax(int value) override { scoreMax = value; }
    void IncrScore(int amount) override {
        score += amount;
        gains.push_back(amount);
    }
};

/// The play field of the game's content in a running scene, seen by a main camera, with a player
/// installed: pieces are spawned from the real templates.
class BoardTest : public FieldTest {
protected:
    BoardTest() {
        engine::Object& camera = scene().CreateObject("Camera");
        camera.setTag("MainCamera");
        camera.setPosition({0, 0, -20});
        auto& cam = camera.AddComponent<engine::Camera>();
        cam.orthographicSize = 13.3f;
        field = Tavik::TemplateUtil::Instantiate("Game/Field");
        env = field->GetComponent<GameEnvironment>();
        PlayerRecord::Install(&player);
    }
    ~BoardTest() override { PlayerRecord::Install(nullptr); }

    /// A piece from the pool on the field's canvas at `at`, initialised and settled.
    VUnit& Piece(UnitType type, int shape, glm::vec2 at) {
        VUnit* unit = TemplatePool::instance().SpawnUnit(type, shape, env->canvas());
        if (!unit)
            throw std::logic_error("no piece");
        unit->object().setPosition({at.x, at.y, 0});
        unit->Init(UnitState::Spawned, env->pivotShoot());
        return *unit;
    }
    VUnit& Ball(int grade, glm::vec2 at) { return Piece(UnitType::Ball, grade, at); }

    VObstacle& Boss(ObstacleType type, int life, int shape = 1) {
        VObstacle* boss = TemplatePool::instance().SpawnObstacle(type, shape, env->canvas());
        if (!boss)
            throw std::logic_error("no boss");
        DObstacle data(type, shape);
        data.life = life;
        boss->Init(data, nullptr, true, env->pivotShoot());
        return *boss;
    }

    TestPlayer player;
    engine::Object* field = nullptr;
    GameEnvironment* env = nullptr;
};

/// Drives the field's forces at every physics step, as the in-game screen does.
class FieldStepper : public engine::Component {
public:
    GameEnvironment* env = nullptr;
    std::vector<engine::Ref<VUnit>>* units = nullptr;
    bool initialState = false;

protected:
    void PhysicsStep() override {
        env->ApplyEffectorForce(*units, initialState);
        env->ApplyForceLimit(*units);
    }
};
