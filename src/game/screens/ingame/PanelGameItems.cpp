// The bomb and missile items in play: choosing, cancelling, firing, the flight and the impact.
#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/field/GameEnvironment.h"
#include "game/field/VUnit.h"
#include "game/field/WidgetShootGuide.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/ingame/VWidgetUseItem.h"
#include "services/device/VibrationControl.h"
#include "ui/audio/AudioKitUtil.h"

void PanelGame::OnClick_ItemUse(ProductItemType type) {
    if (!isReady || !canUseItem || !CanInteraction(false) || !GameData::instance().HasItem(type))
        return;
    // One item at a time: a second cannot be chosen over the first.
    if (model->isItemMode)
        return;
    UseItem(type);
    CheckPanelQueue();
}

void PanelGame::OnClick_ItemCancel(ProductItemType type) {
    // Once fired, the item lands; a cancel concerns only the item that is chosen.
    if (itemFlying || !model || !model->isItemMode || model->itemType != type)
        return;
    CancelItem(type);
}

bool PanelGame::CanUseItem(ProductItemType type) {
    (void)type;
    return isReady && canUseItem && CanInteraction(false);
}

// Puts the item's piece on the shooter and dims the rival button until the item is fired or
// cancelled. A type other than bomb or missile returns before anything has changed. The piece is
// spawned as shootable, so it hangs from the shoot pivot, and with removeQueue false the call to
// RemoveNextUnit is skipped.
void PanelGame::UseItem(ProductItemType type) {
    UnitType kind = UnitType::ShootBomb;
    VWidgetUseItem* other = nullptr;
    if (type == ProductItemType::missile) {
        kind = UnitType::ShootMissile;
        other = btnUseItemBomb.TryGet();
    } else if (type == ProductItemType::bomb) {
        other = btnUseItemMissile.TryGet();
    } else {
        return;
    }
    if (other)
        other->setIsEnabled(false);
    VUnit* piece = SpawnUnit(env->canvas(), kind, 1, true, false);
    model->SetItem(type, piece);
    if (WidgetShootGuide* guide = env->shootGuide())
        guide->ToggleGuide(type == ProductItemType::missile ? ShootGuideType::Missile : ShootGuideType::Bomb);
}

// Undoes UseItem: the other button takes clicks again, the model drops the piece, selection marks
// and targets go, and the guide returns to its normal aim.
void PanelGame::CancelItem(ProductItemType type) {
    if (type == ProductItemType::missile && btnUseItemBomb)
        btnUseItemBomb->setIsEnabled(true);
    else if (type == ProductItemType::bomb && btnUseItemMissile)
        btnUseItemMissile->setIsEnabled(true);
    model->CancelItem();
    for (const auto& u : model->units)
        if (u)
            u->ToggleSelect(false);
    model->ClearItemTargets();
    if (WidgetShootGuide* guide = env->shootGuide())
        guide->ToggleGuide(ShootGuideType::Unit);
}

// Fires the chosen piece and hands the rest to OnItemImpact, which runs when the flight tween
// completes. Without a piece in model->itemUnit nothing happens.
void PanelGame::ShootItem() {
    VUnit* item = model->itemUnit.TryGet();
    const ProductItemType type = model->itemType;
    if (!item)
        return;
    const bool flies = type == ProductItemType::bomb || type == ProductItemType::missile;
    if (flies) {
        Tavik::AudioKitUtil::PlaySFX("SFX_VX_gorpy_shoot");
        Tavik::VibrationControl::Vibrate(Tavik::VibrationStyle::SELECTION);
        VWidgetUseItem* used = type == ProductItemType::missile ? btnUseItemMissile.TryGet() : btnUseItemBomb.TryGet();
        VWidgetUseItem* other = type == ProductItemType::missile ? btnUseItemBomb.TryGet() : btnUseItemMissile.TryGet();
        if (used)
            used->OnUsed();
        if (other)
            other->setIsEnabled(true);
        for (const auto& u : model->units)
            if (u)
                u->ToggleSelect(false);
        // The use is booked at launch, not at impact, so an item whose flight is dropped by a
        // stage change still counts as used.
        GameData::instance().UseItem(type);
        AnalyticHelper::ReportUse(ProductInfo(type, 0, 1, Money()));
        item->setIsEnabled(false);
        const glm::vec3 from = env->shootGuide() ? env->shootGuide()->object().position() : item->pos();
        // The next UpdateJoints pass that finds no marked pieces sees this flag, enables the
        // pieces in model->units and clears it.
        waitRemoveConnectUnits = true;
        float duration = tweenShootBombDuration;
        const engine::Curve* ease = &tweenShootBombEase;
        if (type == ProductItemType::missile) {
            // The missile marking gets half its maximum distance, the bomb marking the full one:
            // if both were 6, the calls would receive 3 and 6.
            model->MarkItemMissileTargets(from, env->itemMissileDistanceMax() * 0.5f);
            duration = tweenShootMissileDuration;
            ease = &tweenShootMissileEase;
        } else {
            model->MarkItemBombTargets(from, env->itemBombDistanceMax());
        }
        // The targets are fixed at launch as Held copies; whether each is still there is asked
        // again at impact.
        std::vector<Held> targets;
        for (const auto& u : model->itemTargets)
            if (u)
                targets.push_back(Hold(*u));
        // From here until OnItemImpact clears the flag, OnClick_ItemCancel refuses.
        itemFlying = true;
        engine::Tween& flight = engine::Tweens::Move(item->object(), model->itemPosTo, duration);
        if (ease->empty())
            flight.SetEase(engine::Ease::InOutQuad);
        else
            flight.SetEase(*ease);
        flight.OnComplete(
            engine::Callback<>(this, [this, held = Hold(*item), type, targets] { OnItemImpact(held, type, targets); }));
    }
    model->Shoot(item->type(), item->shape());
}

// Lands the item: effects first, then the item's own removal, then its targets, then a new piece
// for the shooter.
void PanelGame::OnItemImpact(Held held, ProductItemType type, std::vector<Held> targets) {
    itemFlying = false;
    VUnit* item = StillHeld(held);
    if (!item) {
        // The stage changed under the flight: the item is dropped with it.
        if (model->itemUnit == held.unit)
            model->OnUsedItem();
        return;
    }
    // Only bombs and missiles start a flight, so the else branch means a missile.
    if (type == ProductItemType::bomb) {
        Tavik::AudioKitUtil::PlaySFX("SFX_VX_bomb_explode");
        SpawnVfxEffect(VfxParticleType::ShootBombExplode, item->pos(), item->shape());
        Shake(ShakeEffectType::ItemBomb, 1, false);
    } else {
        Shake(ShakeEffectType::ItemMissile, 1, false);
    }
    KillUnit(*item);
    // Released only after the explosion has read the piece's position and shape.
    item->Release({});
    model->itemUnit = nullptr;
    model->ClearItemTargets();
    // Walks the copies taken at launch, because model->itemTargets has just been emptied. A target
    // that left the board during the flight is skipped.
    for (const Held& target : targets)
        if (VUnit* u = StillHeld(target))
            ActKillUnit(*u);
    for (const auto& u : model->units)
        if (u)
            u->ToggleSelect(false);
    MakeNextUnit();
}
