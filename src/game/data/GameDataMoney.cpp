// Coins, items, their reward queues, and the owned units.

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/Atlas.h"
#include "game/data/BindingDataType.h"
#include "game/data/GameData.h"
#include "game/data/GameDataKeys.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Prefs = Tavik::EncryptedPrefStore;
using namespace GameDataKeys;

bool GameData::ChangeBalance(Tavik::SafeInt& balance, Tavik::SafeInt& queue, std::string_view name, int amount,
                             bool addToQueue) {
    // Refuses before anything is touched. With a balance of 5, a change of -6 answers false, while
    // -5 goes through and leaves 0.
    if (amount < 0 && balance.Get() < -amount)
        return false;
    if (addToQueue) {
        // Nothing is published here, so widgets go on showing the old balance until ApplyQueue
        // moves the amount over.
        queue.Incr(amount);
        return true;
    }
    SetData(name, balance.Incr(amount));
    return true;
}

// With a balance of 100 and 20 queued, the balance becomes 120, that total is published and the
// queue returns to 0. A second call then finds nothing to move, so calling it repeatedly is
// harmless.
void GameData::ApplyQueue(Tavik::SafeInt& balance, Tavik::SafeInt& queue, std::string_view name) {
    const int queued = queue.Get();
    if (queued <= 0)
        return;
    SetData(name, balance.Incr(queued));
    queue.Reset(0);
}

bool GameData::IncrCoin(int amount, bool addToQueue) {
    // The published name comes from BindingDataType and is qualified because GameDataKeys, also in
    // scope here, has a COIN of its own for the stored key.
    return ChangeBalance(coin, coinQueue, BindingDataType::COIN, amount, addToQueue);
}

bool GameData::IncrItemBomb(int amount, bool addToQueue) {
    return ChangeBalance(itemBomb, itemBombQueue, BindingDataType::ITEM_BOMB, amount, addToQueue);
}

bool GameData::IncrItemMissile(int amount, bool addToQueue) {
    return ChangeBalance(itemMissile, itemMissileQueue, BindingDataType::ITEM_MISSILE, amount, addToQueue);
}

bool GameData::IncrItem(ProductItemType type, int amount, bool addToQueue) {
    switch (type) {
        case ProductItemType::coin: return IncrCoin(amount, addToQueue);
        case ProductItemType::bomb: return IncrItemBomb(amount, addToQueue);
        case ProductItemType::missile: return IncrItemMissile(amount, addToQueue);
        default: return false;
    }
}

// Answers for bombs and missiles only. Coins give false whatever the balance, so use CanBuy for
// them.
bool GameData::HasItem(ProductItemType type) const {
    switch (type) {
        case ProductItemType::missile: return GetItemMissile() > 0;
        case ProductItemType::bomb: return GetItemBomb() > 0;
        default: return false;
    }
}

bool GameData::UseItem(ProductItemType type) {
    switch (type) {
        // The check in ChangeBalance does the refusing: at 0 missiles, a change of -1 answers
        // false and the count stays 0.
        case ProductItemType::missile: return IncrItemMissile(-1, false);
        case ProductItemType::bomb: return IncrItemBomb(-1, false);
        default: return false;
    }
}

bool GameData::CanBuy(Money price) const {
    switch (price.type) {
        // The amount plays no part in an ad price.
        case MoneyType::ad: return Tavik::EngineUtil::CanUseInternet();
        case MoneyType::coin: return GetCoin() >= price.amount;
        default: return false;
    }
}

bool GameData::CanBuy(int amount) const {
    return GetCoin() >= amount;
}

bool GameData::IncrMoney(Money money, bool addToQueue) {
    // Money of another type answers false and changes nothing, because the type is tested before
    // IncrCoin is reached.
    return money.type == MoneyType::coin && IncrCoin(money.amount, addToQueue);
}

bool GameData::DecrMoney(Money money) {
    // Taken from the balance directly, never through the queue, so the new total is published at
    // once. It answers false when the balance is too small.
    return money.type == MoneyType::coin && IncrCoin(-money.amount, false);
}

void GameData::ApplyItemQueue() {
    ApplyQueue(itemBomb, itemBombQueue, BindingDataType::ITEM_BOMB);
    ApplyQueue(itemMissile, itemMissileQueue, BindingDataType::ITEM_MISSILE);
}

void GameData::ApplyMoneyQueue() {
    ApplyQueue(coin, coinQueue, BindingDataType::COIN);
}

void GameData::ApplyRewardQueue() {
    ApplyItemQueue();
    ApplyMoneyQueue();
}

int GameData::GetRewardAdViewCount(int id) const {
    return Prefs::GetInt(engine::Format(AD_VIEW_PROD, id), 0);
}

int GameData::IncrRewardAdViewCount(int id) {
    // Each product has its own counter: id 12 is counted under _AD_VIEW_PROD_12.
    const std::string key = engine::Format(AD_VIEW_PROD, id);
    return Prefs::SetInt(key, Prefs::GetInt(key, 0) + 1);
}

// --- Units ---

bool GameData::IsUnlockedUnit(int id) const {
    return std::find(units.begin(), units.end(), id) != units.end();
}

int GameData::SetSelectedUnit(int id) {
    return selectedUnit.Reset(id);
}

void GameData::AddUnit(int id) {
    // Keeps both lists free of duplicates, and a unit already owned is not marked new again.
    if (IsUnlockedUnit(id))
        return;
    units.push_back(id);
    // Both lists are stored whole after each change, so the store matches memory when this
    // returns.
    Prefs::SetIntArray(UNITS, units);
    newUnits.push_back(id);
    Prefs::SetIntArray(NEW_UNITS, newUnits);
}

void GameData::ClearNewUnits() {
    // Only the marks go; the units stay owned.
    newUnits.clear();
    Prefs::SetIntArray(NEW_UNITS, newUnits);
}

void GameData::ClearNewUnit(int id) {
    auto it = std::find(newUnits.begin(), newUnits.end(), id);
    // An id that isn't marked new leaves the list alone and costs no write.
    if (it == newUnits.end())
        return;
    newUnits.erase(it);
    Prefs::SetIntArray(NEW_UNITS, newUnits);
}

std::string GameData::UnitThumbnailPath(int id) {
    // The number is padded with zeros to three digits, so unit 42 gives Block_tn/Tex_Block_tn_042.
    return engine::Format("Block_tn/Tex_Block_tn_{0:000}", id);
}

const engine::gfx::Sprite* GameData::GetUnitThumbnail(int id) {
    const std::string path = UnitThumbnailPath(id);
    auto& atlases = engine::gfx::AtlasLibrary::Shared();
    // Tested first because FindSprite hands back a reference, which cannot stand for a missing
    // sprite.
    if (!atlases.SpriteExists(path)) {
        engine::Log::Error("GameData.GetUnitThumbnail:: no sprite {}", path);
        return nullptr;
    }
    // Points at the sprite held by the shared atlas library, so the caller must not delete it.
    return &atlases.FindSprite(path);
}
