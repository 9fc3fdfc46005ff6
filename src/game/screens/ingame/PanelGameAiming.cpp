// The in-game screen's input gate, aiming and shooting, the current and next piece with their
// lookahead queue, the swap button and the aim guide.
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Gesture.h"
#include "engine/physics/Body.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteWidget.h"
#include "game/data/Constants.h"
#include "game/field/GameEnvironment.h"
#include "game/field/VUnit.h"
#include "game/field/WidgetShootGuide.h"
#include "game/screens/ingame/PanelGame.h"
#include "services/device/VibrationControl.h"
#include "ui/audio/AudioKitUtil.h"
#include "ui/panels/UINavigationController.h"

// --- Input gate -----------------------------------------------------------------------------------------

bool PanelGame::CanInteraction(bool passRemainBall) {
    if (!model || waitStageReady || waitGameReady || isDead || isClear || isClearStage || waitNextLevel ||
        !navigationController())
        return false;
    if (!IsFrontPanel())
        return false;
    VUnit* curr = model->currUnit.TryGet();
    if (!curr || curr->isWaitHitOther())
        return false;
    // An item in flight keeps the gate shut until its impact, whatever the joint pass finds. Pieces
    // marked for removal keep it shut until the joint pass takes them: that pass stills the whole
    // board, and a shot made before it would fly without a collider and never report its hit.
    if (waitRemoveConnectUnits || itemFlying || !model->removableUnits.empty())
        return false;
    return passRemainBall || model->HasShootCount();
}

bool PanelGame::CanShoot() {
    return CanInteraction(false) && !isShooted;
}

// --- Touch ------------------------------------------------------------------------------------------------

void PanelGame::OnGesture_TouchStart(const engine::Gesture& gesture) {
    if (!CanInteraction(false))
        return;
    dragStarted = false;
    engine::Object* picked = gesture.picked.TryGet();
    if (picked && picked->name() == "WidTouch") {
        env->InitDragWheel(gesture);
        dragStarted = true;
    }
}

void PanelGame::OnGesture_TouchDown(const engine::Gesture& gesture) {
    if (dragStarted && !touchCanceled && CanInteraction(false))
        env->DragWheel(gesture);
}

void PanelGame::OnGesture_TouchUp(const engine::Gesture& gesture) {
    (void)gesture;
    if (dragStarted && !touchCanceled && CanInteraction(false) && !isShooted)
        Shoot();
}

void PanelGame::OnShaking() {
    (void)CanInteraction(false);
}

void PanelGame::ResetTouch() {
    dragStarted = touchCanceled = false;
}

void PanelGame::ClearTouch() {
    dragStarted = false;
}

// --- Shooting ----------------------------------------------------------------------------------------------

void PanelGame::Shoot() {
    HideTutorialStep();
    if (model->isItemMode)
        ShootItem();
    else
        ShootUnit();
    UpdateMove();
}

void PanelGame::ShootUnit() {
    VUnit* curr = model->currUnit.TryGet();
    if (!curr)
        return;
    Tavik::AudioKitUtil::PlaySFX("SFX_VX_gorpy_shoot");
    Tavik::VibrationControl::Vibrate(Tavik::VibrationStyle::SELECTION);
    model->units.emplace_back(curr);
    engine::Object* pivot = env->pivotShoot();
    curr->Shoot(env->canvas(), pivot);
    const glm::vec3 from = pivot ? pivot->position() : glm::vec3(0);
    const glm::vec3 toward = from - glm::normalize(from - Constants::V0);
    const glm::vec3 direction = -glm::normalize(toward);
    curr->AddForce(env->GetShootForce(direction, 1), engine::ForceMode::Impulse, false, 0);
    shotElapsed = 0;
    model->Shoot(curr->type(), curr->shape());
}

void PanelGame::CheckShotTimeout() {
    VUnit* curr = model->currUnit.TryGet();
    if (!curr || !curr->isWaitHitOther()) {
        shotElapsed = 0;
        return;
    }
    shotElapsed += engine::Time::deltaTime();
    if (shotElapsed < shotTimeout)
        return;
    // A shot that found nothing to touch counts as a contact with nothing; a late contact of the
    // same piece is then not a second hit.
    shotElapsed = 0;
    engine::Log::Warning("CheckShotTimeout:: {} touched nothing", curr->ToString());
    OnShooted(*curr, nullptr);
    timedOutShot = curr->hash();
}

// --- The next piece --------------------------------------------------------------------------------------

void PanelGame::MakeNextUnit() {
    if (model->isItemMode)
        model->OnUsedItem();
    if (!model->currUnit) {
        if (model->nextUnit) {
            model->currUnit = model->nextUnit;
            model->currUnit->object().setActive(true);
            model->nextUnit = nullptr;
        } else {
            model->currUnit = SpawnNextUnit(env->canvas(), true);
        }
        model->nextUnit = SpawnNextUnit(env->canvas(), true);
        if (model->nextUnit)
            model->nextUnit->object().setActive(false);
    }
    if (!model->nextUnit) {
        model->nextUnit = SpawnNextUnit(env->canvas(), true);
        if (model->nextUnit)
            model->nextUnit->object().setActive(false);
    }
    if (model->currUnit)
        model->currUnit->setIsEnabled(false);
    ShowCurrUnit();
    if (!model->HasShootCount())
        willDead = true;
}

VUnit* PanelGame::SpawnNextUnit(engine::Object* parent, bool useSequence) {
    const UnitData data = GetNextUnit(useSequence, false);
    VUnit* unit = SpawnUnit(parent, data, true, true);
    if (unit)
        unit->setIsEnabled(false);
    return unit;
}

UnitData PanelGame::GetNextUnit(bool useSequence, bool onlyBall) {
    const auto& sequence = model->stage().unitSpawnSequences;
    if (useSequence && !sequence.empty() && model->spawnShootCount < static_cast<int>(sequence.size())) {
        ++model->spawnShootCount;
        return sequence[static_cast<std::size_t>(model->spawnShootCount - 1)].ToUnitData();
    }
    if (onlyBall) {
        for (const UnitData& queued : model->unitQueue)
            if (queued.type == UnitType::Ball)
                return queued;
        UnitData ball(UnitType::Ball, model->GetNextShape());
        model->unitQueue.push_back(ball);
        return ball;
    }
    if (model->unitQueue.empty())
        return AddNextUnit(UnitData(UnitType::Ball, model->GetNextShape()), false);
    return model->unitQueue.front();
}

UnitData PanelGame::AddNextUnit(const UnitData& data, bool clearOthers) {
    if (clearOthers)
        model->unitQueue.clear();
    model->unitQueue.insert(model->unitQueue.begin(), data);
    return data;
}

void PanelGame::RemoveNextUnit(UnitType type, int shape) {
    auto& queue = model->unitQueue;
    if (!queue.empty() && queue.front().type == type && queue.front().shape == shape)
        queue.erase(queue.begin());
}

VUnit* PanelGame::SpawnSerializedUnit(const std::string& data, bool spawnCommonUnit, bool isNextUnitData) {
    (void)data, (void)spawnCommonUnit, (void)isNextUnitData;
    return nullptr;
}

void PanelGame::ShowCurrUnit() {
    if (!model || !model->currUnit)
        return;
    if (model->itemType == ProductItemType::none)
        env->ShowCurrUnit(model->currUnit->type(), model->currUnit->shape());
    ShowNextUnit();
}

void PanelGame::ShowNextUnit() {
    if (model->itemType != ProductItemType::none) {
        if (btnSwitch)
            btnSwitch->setIsEnabled(false);
        return;
    }
    if (btnSwitch)
        btnSwitch->setIsEnabled(true);
    if (!model->nextUnit) {
        if (sprNextUnit)
            sprNextUnit->object().setActive(false);
        return;
    }
    ShowNextUnit(model->nextUnit->type(), model->nextUnit->shape());
}

void PanelGame::ShowNextUnit(UnitType type, int shape) {
    if (type != UnitType::Ball || !sprNextUnit)
        return;
    sprNextUnit->object().setActive(true);
    const std::string name = "icon_gorpy" + std::to_string(shape);
    if (sprNextUnit->HasSprite(name))
        sprNextUnit->setSpriteName(name);
}

void PanelGame::OnClick_Switch() {
    if (!CanInteraction(false) || isShooted)
        return;
    if (!model->nextUnit) {
        engine::Log::Warning("OnClick_Switch:: if(model.nextUnit == null)");
        model->nextUnit = model->currUnit;
        model->currUnit = SpawnNextUnit(env->canvas(), true);
    } else {
        std::swap(model->currUnit, model->nextUnit);
    }
    if (model->nextUnit)
        model->nextUnit->object().setActive(false);
    if (model->currUnit)
        model->currUnit->object().setActive(true);
    ShowCurrUnit();
}

// --- Aim guide -------------------------------------------------------------------------------------------

void PanelGame::UpdateGuide() {
    WidgetShootGuide* guide = env ? env->shootGuide() : nullptr;
    if (!guide)
        return;
    if (!CanInteraction(false) || isShooted) {
        guide->ToggleGuide(ShootGuideType::None);
        return;
    }
    guide->ToggleGuide(model->shootGuide);
    const glm::vec3 from = guide->object().position();
    if (model->shootGuide == ShootGuideType::Missile)
        model->MarkItemMissileTargets(from, env->itemMissileDistanceMax() * 0.5f);
    else if (model->shootGuide == ShootGuideType::Bomb)
        model->MarkItemBombTargets(from, env->itemBombDistanceMax());
    else
        return;
    for (const auto& u : model->units)
        if (u && std::find(model->itemTargets.begin(), model->itemTargets.end(), u) == model->itemTargets.end())
            u->ToggleSelect(false);
    for (const auto& u : model->itemTargets)
        if (u)
            u->ToggleSelect(true);
}
