// Creation, the level table and the options.

#include "game/data/GameData.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/data/BindingDataType.h"
#include "game/data/GameDataKeys.h"
#include "game/data/GameSettings.h"
#include "services/ads/AdControl.h"
#include "services/device/VibrationControl.h"
#include "services/providers/StreamingAssetProvider.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/audio/AudioKitUtil.h"

using Tavik::SyncMode;
namespace Prefs = Tavik::EncryptedPrefStore;
using namespace GameDataKeys;

namespace {

void Register(Tavik::DataContext& context, std::string_view name, Tavik::DataValue value) {
    context.AddData(name, std::make_shared<Tavik::PropertyData>(std::move(value)), true);
}

}  // namespace

GameData::GameData() = default;

std::unique_ptr<GameData> GameData::Load() {
    std::unique_ptr<GameData> data(new GameData());
    data->Init();
    return data;
}

void GameData::Init() {
    const GameSettings& settings = GameSettings::instance();

    useSFXValue.Init(true, USE_SFX, SyncMode::Normal);
    useBGMValue.Init(true, USE_BGM, SyncMode::Normal);
    useVIBRATEValue.Init(true, USE_VIBRATE, SyncMode::Normal);
    Register(*this, BindingDataType::SETTING_USE_SFX, useSFX());
    Register(*this, BindingDataType::SETTING_USE_BGM, useBGM());
    Register(*this, BindingDataType::SETTING_USE_VIBRATE, useVibrate());
    Tavik::AudioKitUtil::useSFX = useSFX();
    Tavik::AudioKitUtil::useBGM = useBGM();
    Tavik::VibrationControl::enabled = useVibrate();

    noAds.Init(false, NO_ADS, SyncMode::Normal);
    Prefs::SetInt(WAIT_INTERSTITIAL_COUNT, -1);
    interstitialFailureCount.Reset(0);
    Register(*this, BindingDataType::NO_ADS, IsNoAds());
    if (settings.TEST_DISABLE_ADS) {
        noAds.Reset(true);
        SetData(BindingDataType::NO_ADS, true);
        Tavik::AdControl::instance().SetNoAds(true);
    }

    LoadGameTable();

    coin.Init(0, COIN, SyncMode::Normal);
    coinQueue.Init(0, COIN_QUEUE, SyncMode::Normal);
    Register(*this, BindingDataType::COIN, GetCoin());
    ApplyMoneyQueue();

    itemBomb.Init(settings.initialItemBomb, ITEM_BOMB, SyncMode::Normal);
    itemMissile.Init(settings.initialItemMissile, ITEM_MISSILE, SyncMode::Normal);
    itemBombQueue.Init(0, ITEM_BOMB_QUEUE, SyncMode::Normal);
    itemMissileQueue.Init(0, ITEM_MISSILE_QUEUE, SyncMode::Normal);
    Register(*this, BindingDataType::ITEM_BOMB, GetItemBomb());
    Register(*this, BindingDataType::ITEM_MISSILE, GetItemMissile());
    ApplyItemQueue();

    // A damaged list reads as empty; the player then owns what a new player owns.
    units = Prefs::GetIntArray(UNITS, settings.initialUnits);
    if (units.empty() && !settings.initialUnits.empty())
        units = Prefs::SetIntArray(UNITS, settings.initialUnits);
    selectedUnit.Init(units.empty() ? 0 : units.front(), SELECTED_UNIT, SyncMode::Normal);
    newUnits = Prefs::GetIntArray(NEW_UNITS);

    currPlayingLevel.Reset(0);
    lastPlayedLevel.Init(-1, LAST_PLAYED_LEVEL, SyncMode::Normal);
    lastClearedLevel.Init(-1, LAST_CLEARED_LEVEL, SyncMode::Normal);
    scoreBest.Init(0, SCORE_BEST, SyncMode::Normal);
    inGameScoreBest.Reset(GetScoreBest());
    inGameScore.Reset(0);
    inGameEarnedCoin.Reset(0);
    reviveCount.Reset(0);
    heart.Init(0, HEART, SyncMode::Normal);
    stars.Init(0, STARS, SyncMode::Normal);
    claimedLevel = Prefs::GetIntArray(CLAIMED_REWARD_LEVEL);
    claimedStar = Prefs::GetIntArray(CLAIMED_REWARD_STAR);
    Register(*this, BindingDataType::LAST_LEVEL, GetLastPlayedLevel());
    Register(*this, BindingDataType::LEVEL, 0);
    Register(*this, BindingDataType::NEXT_LEVEL, GetNextLevel());
    Register(*this, BindingDataType::SCORE_BEST, GetScoreBest());
    Register(*this, BindingDataType::SCORE_NOW, 0);
    Register(*this, BindingDataType::SCORE_NOW_P, 0.0f);
    Register(*this, BindingDataType::SCORE_BEST_INGAME, GetInGameScoreBest());
    Register(*this, BindingDataType::COIN_BEFORE, 0);
    Register(*this, BindingDataType::COIN_EARNED, 0);
    Register(*this, BindingDataType::HEART, GetHeart());

    Register(*this, BindingDataType::SHOP_AD_REWARD_AMOUNT, settings.shopAdRewardAmount);
    Register(*this, BindingDataType::PRICE_REVIVE, 0);
}

// --- The level table ---

void GameData::LoadGameTable() {
    if (GT)
        return;
    const int stored = Prefs::GetInt(FB_DATA_VERSION, 0);
    const bool refresh = stored != Tavik::VX1::GameTableVersion::VERSION;
    auto read = [](bool clean) {
        auto bytes = Tavik::StreamingAssetProvider::impl().ReadBytes(GAME_TABLE_FILE, clean);
        return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
    };
    std::optional<LevelTable> table;
    try {
        table.emplace(read(refresh));
    } catch (const std::exception& e) {
        if (refresh)
            throw;
        // The working copy is damaged (a failed write, a full disk): rebuild it from the packaged file.
        engine::Log::Warning("GameData.LoadGameTable:: the working copy does not read ({}); reading {} afresh",
                             e.what(), GAME_TABLE_FILE);
        table.emplace(read(true));
    }
    if (refresh)
        Prefs::SetInt(FB_DATA_VERSION, Tavik::VX1::GameTableVersion::VERSION);
    GT = std::move(table);
}

void GameData::CheckGameTable() {
    if (!GT)
        LoadGameTable();
}

void GameData::Init_FB() {
    LoadGameTable();
}

const LevelTable& GameData::gameTable() {
    CheckGameTable();
    return *GT;
}

int GameData::levelTotal() {
    return gameTable().levelTotal();
}

namespace {

bool IsGrade(int grade) {
    return grade >= 1 && grade <= 7;
}

bool IsKnownMission(MissionType type) {
    const int code = static_cast<int>(type);
    return type == MissionType::Boss || type == MissionType::Key || (code >= 301 && code <= 307);
}

/// What the stage build and the rules model take for granted of a stage.
void CheckStage(int level, int id, const DStage& stage) {
    auto fail = [&](std::string_view reason) {
        throw std::invalid_argument(fmt::format("level {}, stage {}: {}", level, id, reason));
    };
    bool anyGrade = false;
    for (int grade = 1; grade <= 7; ++grade)
        anyGrade = anyGrade || stage.UseBall(grade);
    if (!anyGrade)
        fail("no ball grade is in use");
    for (const auto& m : stage.missions)
        if (!IsKnownMission(m.type))
            fail(fmt::format("mission {} is no mission", static_cast<int>(m.type)));
    for (const auto* list : {&stage.units, &stage.unitSpawnSequences})
        for (const auto& u : *list)
            if (u.type == UnitType::Ball && !IsGrade(u.shape))
                fail(fmt::format("a ball of grade {}", u.shape));
    for (int shape : stage.obstacleBehavior.shapes)
        if (!IsGrade(shape))
            fail(fmt::format("the boss deals grade {}", shape));
    try {
        DStage::MakePositions({0, 0}, stage);
    } catch (const std::invalid_argument& e) {
        fail(e.what());
    }
}

}  // namespace

DLevel GameData::GetLevel(int id) {
    DLevel level = gameTable().GetLevel(id);
    if (level.stars.size() < 3)
        throw std::invalid_argument(
            fmt::format("level {} needs three star thresholds, not {}", id, level.stars.size()));
    for (std::size_t s = 0; s < level.stages.size(); ++s) {
        const int stage = static_cast<int>(s) + 1;
        DStage parsed;
        try {
            parsed = DStage::Create(level.stages[s]);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(fmt::format("level {}, stage {}: {}", id, stage, e.what()));
        }
        CheckStage(id, stage, parsed);
    }
    return level;
}

// --- Options ---

void GameData::ToggleSFX() {
    SetData(BindingDataType::SETTING_USE_SFX, useSFXValue.Toggle());
    UpdateSound();
}

void GameData::ToggleBGM() {
    SetData(BindingDataType::SETTING_USE_BGM, useBGMValue.Toggle());
    UpdateSound();
}

void GameData::ToggleVIBRATE() {
    SetData(BindingDataType::SETTING_USE_VIBRATE, useVIBRATEValue.Toggle());
    UpdateVibrate();
}

namespace {

/// Keeps a category's own volume once, at the first update that finds the category.
void Remember(float& kept, const std::string& category) {
    if (kept >= 0)
        return;
    const auto names = Tavik::AudioKitUtil::GetCategoryNames();
    if (std::find(names.begin(), names.end(), category) != names.end())
        kept = Tavik::AudioKitUtil::GetCategoryVolume(category);
}

void Apply(float kept, const std::string& category, bool on) {
    if (kept >= 0)
        Tavik::AudioKitUtil::SetCategoryVolume(category, on ? kept : 0);
}

}  // namespace

void GameData::UpdateSound() {
    Tavik::AudioKitUtil::useSFX = useSFX();
    Tavik::AudioKitUtil::useBGM = useBGM();
    Remember(sfxVolume, "SFX");
    Remember(bgmVolume, "BGM");
    Apply(sfxVolume, "SFX", useSFX());
    Apply(bgmVolume, "BGM", useBGM());
}

void GameData::UpdateVibrate() {
    Tavik::VibrationControl::enabled = useVibrate();
}

void GameData::ToggleNoAds(bool on) {
    noAds.Reset(on);
    SetData(BindingDataType::NO_ADS, on);
    Tavik::AdControl::instance().SetNoAds(on);
}
