#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "foundation/scene/TemplateUtil.h"
#include "game/data/DLevel.h"
#include "game/data/GameData.h"
#include "game/data/LevelTable.h"
#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"
#include "platform/device/MainThreadQueue.h"
#include "services/providers/AssetFolders.h"
#include "storage/StorageFixture.h"

/// A stage record that a level table accepts: three grades, a boss with ten lives.
inline constexpr const char* kTableStage =
    "101:1|1|1|1.100,0.500,0.050,90.000,0.070|10||3,3,2,0,0,0,0|0,0,0,0,0|1,1,1,0,0,0,0|1:1:10|0:0:0:0,,||";

/// The player's state over a level table of its own and a preference store in a fresh folder.
class TestPlayer {
public:
    explicit TestPlayer(engine::Engine& engine) {
        UseTestCipher();
        Tavik::AssetFolders::SetStreamingAssetsPath(packaged.path());
        Tavik::AssetFolders::SetPersistentDataPath(data.path());
        platform::MainThreadQueue::Shared().Attach(engine);
        prefs.emplace(data.path());
        platform::Prefs::Install(&*prefs);
    }
    ~TestPlayer() { platform::Prefs::Install(nullptr); }

    /// Writes the levels as the packaged level table; before the first use of the state.
    void Levels(const std::vector<DLevel>& levels) {
        const auto bytes = BuildLevelTable(levels);
        platform::WriteFileAtomic(packaged / "GameTable.bytes", std::string(bytes.begin(), bytes.end()));
    }
    GameData& state() { return GameData::instance(); }

private:
    TempFolder packaged;
    TempFolder data;
    std::optional<platform::Prefs> prefs;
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
    }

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

    TestPlayer player{engine};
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
