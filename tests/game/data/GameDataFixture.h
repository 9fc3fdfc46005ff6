#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EngineFixture.h"
#include "game/data/GameData.h"
#include "game/data/LevelTable.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"
#include "platform/device/MainThreadQueue.h"
#include "services/providers/AssetFolders.h"
#include "storage/StorageFixture.h"

/// A stage record that the stage build can play: three grades, a boss with ten lives.
inline constexpr const char* kPlayableStage =
    "101:1|1|1|1.100,0.500,0.050,90.000,0.070|10||3,3,2,0,0,0,0|0,0,0,0,0|1,1,1,0,0,0,0|1:1:10|0:0:0:0,,||";

inline DLevel PlayableLevel(int number) {
    return DLevel(number, 20, {100, 200, 300}, {{MissionType::Boss, 1}, {MissionType::Key, 2}}, {kPlayableStage});
}

/// An engine on a manual clock, the packaged content and the data folder in fresh folders, the
/// level table of three playable levels among the packaged files, and the preference store of the
/// data folder. `Restart` reopens the store from its file, as the next start of the program does.
class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        setenv("GORPY_ONLINE", "1", 1);
        UseTestCipher();
        engine::Resources::SetRoot(content.path());
        Tavik::AssetFolders::SetStreamingAssetsPath(content.path());
        Tavik::AssetFolders::SetPersistentDataPath(data.path());
        platform::MainThreadQueue::Shared().Attach(engine);
        WriteTable({PlayableLevel(1), PlayableLevel(2), PlayableLevel(3)});
        OpenPrefs();
    }
    ~GameDataTest() override { platform::Prefs::Install(nullptr); }

    void WriteTable(const std::vector<DLevel>& levels) {
        const auto bytes = BuildLevelTable(levels);
        platform::WriteFileAtomic(content / "GameTable.bytes", std::string(bytes.begin(), bytes.end()));
    }
    /// Settings that differ from the defaults, given before the first use of the settings.
    void WriteSettings(const std::string& yaml) {
        std::filesystem::create_directories(content / "settings");
        platform::WriteFileAtomic(content / "settings/GameSettings.yaml", yaml);
    }
    void OpenPrefs() {
        prefs.emplace(data.path());
        platform::Prefs::Install(&*prefs);
    }
    /// The state the next start finds: the store saved, closed and opened again from its file.
    std::unique_ptr<GameData> Restart() {
        prefs->Commit();
        platform::Prefs::Install(nullptr);
        prefs.reset();
        OpenPrefs();
        return GameData::Load();
    }

    /// Every value published under `name` from now on.
    static std::shared_ptr<std::vector<Tavik::DataValue>> Watch(GameData& data, std::string_view name) {
        auto seen = std::make_shared<std::vector<Tavik::DataValue>>();
        data.GetData(name)->AddListener(Tavik::ValueChangedDelegate(
            [seen](const Tavik::DataValue& now, const Tavik::DataValue&) { seen->push_back(now); }));
        return seen;
    }
    static Tavik::DataValue Bound(GameData& data, std::string_view name) { return data.GetData(name)->Value(); }

    TempFolder content;
    TempFolder data;
    std::optional<platform::Prefs> prefs;
};
