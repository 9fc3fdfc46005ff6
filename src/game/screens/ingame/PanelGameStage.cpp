// The building of a stage's board, the spawning of every piece and of the boss, and the slide from
// one stage to the next.
#include <algorithm>
#include <map>
#include <set>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/collections/ListUtil.h"
#include "game/data/DStage.h"
#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"

VUnit* PanelGame::SpawnUnit(engine::Object* parent, UnitType type, int shape, bool isShootable, bool removeQueue) {
    return SpawnUnit(parent, UnitData(type, shape), isShootable, removeQueue);
}

// Makes a piece and connects it to this panel's handlers. A shootable piece hangs from the shoot
// pivot and is given the parent in Init; a board piece gets the two the other way round. Returns
// null when the pool supplies nothing, which callers must allow for.
VUnit* PanelGame::SpawnUnit(engine::Object* parent, const UnitData& data, bool isShootable, bool removeQueue) {
    engine::Object* pivot = env->pivotShoot();
    VUnit* unit = TemplatePool::instance().SpawnUnit(data.type, data.shape, isShootable ? pivot : parent);
    if (!unit)
        return nullptr;
    unit->Init(UnitState::Spawned, isShootable ? parent : pivot);
    if (model->stage().ballType == UnitBallType::Coin)
        unit->SetCoinMode();
    unit->onHitted().Add({this, &PanelGame::OnHitted});
    unit->onShooted().Add({this, &PanelGame::OnShooted});
    unit->onAttacked().Add({this, &PanelGame::OnAttacked});
    if (data.behavior != UnitBehaviorType::None)
        if (UnitBallBehavior* marker = TemplatePool::instance().SpawnUnitBehavior(data.behavior, &unit->object()))
            unit->AddBehavior(*marker);
    // A piece that joins a frozen board freezes too; one on the shooter does not.
    if (!isShootable && isFreezed)
        unit->Freeze();
    if (removeQueue)
        RemoveNextUnit(data.type, data.shape);
    return unit;
}

// Null is a normal result here, and BuildStage stores it in model->obstacle as it is.
VObstacle* PanelGame::SpawnObstacle(engine::Object* parent) {
    const DStage& stage = model->stage();
    // A stage without a boss or counter keeps its centre empty.
    if (!stage.obstacle || stage.obstacle->type == ObstacleType::None)
        return nullptr;
    VObstacle* boss = TemplatePool::instance().SpawnObstacle(stage.obstacle->type, stage.obstacle->shape, parent);
    if (!boss)
        return nullptr;
    boss->Init(*stage.obstacle, &stage.obstacleBehavior, stage.isBossMode, env->pivotShoot());
    boss->onObstacleAction().Add({this, &PanelGame::OnObstacleAction});
    return boss;
}

// Tops up to the needed number, counting what the stage already places: 5 needed and 2 placed adds
// 3, while 5 needed and 6 placed adds none.
void PanelGame::AddOtherUnits(UnitType type, int shape, int needed, std::vector<UnitData>& units) {
    const int placed = DStage::GetPlacedUnits(model->stage(), type, shape);
    for (int i = placed; i < needed; ++i)
        units.emplace_back(type, shape);
}

// Builds the board in a fixed order: old pieces are moved aside, the boss is spawned, positions
// are worked out, a shuffled pool fills what the stage leaves open, and the new board slides in.
// The first stage skips the slide.
void PanelGame::BuildStage() {
    waitStageReady = true;
    // A new stage: work still waiting from the last one no longer counts.
    ++serial;
    flights = 0;
    sideEffects = 0;
    const DStage& stage = model->stage();
    const int stageId = model->stageId();
    engine::Object* canvas = env->canvas();

    engine::Ref<engine::Object> holder;
    if (stageId > 1) {
        // The old pieces move to a holder with the canvas's own transform, so they can slide out
        // separately. This must precede the first spawn below, or new pieces would be carried off
        // with them.
        engine::Object& tmp = canvas->scene().CreateObject("_TMP_", canvas->parent());
        tmp.setLocalScale(canvas->localScale());
        tmp.setLocalRotation(canvas->localRotation());
        tmp.setLocalPosition(canvas->localPosition());
        // A copy of the list, since changing parents alters the canvas's children during the loop.
        const std::vector<engine::Object*> children = canvas->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            (*it)->setParent(&tmp, true);
        holder = &tmp;
    }

    model->obstacle = SpawnObstacle(canvas);
    model->InitObstacle();

    const std::vector<glm::vec2> positions = DStage::MakePositions({0, 0}, stage);
    const int count = static_cast<int>(positions.size());
    const std::set<int> blocked(stage.blockedPositions.begin(), stage.blockedPositions.end());
    std::map<int, UnitData> placedUnits;
    for (const DUnit& u : stage.units) {
        if (u.index < 0 || u.index >= count || blocked.count(u.index)) {
            engine::Log::Warning("BuildStage:: stage {} places {} on a position that is blocked or missing", stageId,
                                 u.ToString());
            continue;
        }
        // If two entries name the same position, the later one wins.
        placedUnits[u.index] = u.ToUnitData();
    }

    std::vector<UnitData> pool;
    for (int grade = 1; grade <= 7; ++grade)
        AddOtherUnits(UnitType::Ball, grade, stage.GenBall(grade), pool);
    AddOtherUnits(UnitType::Coin, 1, stage.genCoin, pool);
    AddOtherUnits(UnitType::Key, 1, stage.genKey, pool);
    AddOtherUnits(UnitType::Bomb, 1, stage.genBomb, pool);
    AddOtherUnits(UnitType::Minion, 1, stage.genMinion, pool);
    AddOtherUnits(UnitType::Stone, 1, stage.genStone, pool);

    // The pool fills exactly the free positions that no pre-placed unit takes, so that a blocked
    // position never pushes a guaranteed piece off the board.
    const std::vector<int> freeIndices =
        Tavik::ListUtil::NumericList(count, 0, 1, std::vector<int>(blocked.begin(), blocked.end()));
    // For example, 20 positions with 3 blocked leave 17 free; 4 pre-placed units leave 13 slots,
    // and a pool of 9 is topped up with 4 balls. A pool larger than the slots gets no filler.
    const int slots = static_cast<int>(freeIndices.size()) - static_cast<int>(placedUnits.size());
    for (int n = slots - static_cast<int>(pool.size()); n > 0; --n)
        pool.emplace_back(UnitType::Ball, model->GetNextShape());
    // Shuffled after the filler is added, so guaranteed pieces and filler mix. When the pool
    // exceeds the slots, chance decides which pieces stay out.
    Tavik::ListExtension::Shuffle(pool);

    std::size_t cursor = 0;
    // The cursor moves only at positions without a pre-placed unit, so those units use up nothing
    // from the pool.
    for (int k : freeIndices) {
        UnitData data;
        auto placed = placedUnits.find(k);
        if (placed != placedUnits.end())
            data = placed->second;
        else if (cursor < pool.size())
            data = pool[cursor++];
        else
            continue;
        VUnit* unit = SpawnUnit(canvas, data, false, true);
        if (!unit)
            continue;
        model->units.emplace_back(unit);
        const glm::vec2 at = positions[static_cast<std::size_t>(k)];
        unit->object().setLocalPosition({at.x, at.y, 0});
    }

    // There is no old board to slide away, so play starts at once with the same steps as
    // OnBuildStage; a change to one belongs in the other.
    if (stageId <= 1) {
        waitStageReady = false;
        MakeNextUnit();
        UpdateMove();
        return;
    }

    // The new pieces stay disabled during the slide; FinishSlide enables them.
    for (const auto& u : model->units)
        if (u)
            u->setIsEnabled(false);
    // The canvas's resting place is remembered before it is lifted, as the slide must end there.
    // Old and new boards move down together for the same duration.
    const glm::vec3 canvasPos = canvas->localPosition();
    canvas->setLocalPosition({0, 30, 0});
    engine::Sequence& slide = engine::Tweens::NewSequence();
    slide.Append(engine::Tweens::LocalMove(*canvas, canvasPos, 1));
    slide.Join(engine::Tweens::LocalMove(*holder, {0, -30, 0}, 1));
    // The callback carries the serial of this build. If another build raises it from 4 to 5 before
    // the slide ends, FinishSlide receives 4 and returns.
    const int built = serial;
    slide.OnComplete(
        engine::Callback<>(this, [this, holder, canvasPos, built] { FinishSlide(holder, canvasPos, built); }));
}

// Ends the slide: clears away the old board, puts the canvas exactly in place, wakes the new
// pieces and starts play.
void PanelGame::FinishSlide(engine::Ref<engine::Object> holder, glm::vec3 canvasPos, int stage) {
    if (stage != serial)
        return;
    model->RemoveOldUnits();
    // Ids start from 1 again after this. The model's joint caches are keyed by them, so an entry
    // left from the old board would be taken for a new pair's.
    pairIds.clear();
    if (engine::Object* canvas = env->canvas())
        canvas->setLocalPosition(canvasPos);
    if (holder)
        engine::DestroyImmediate(*holder);
    for (const auto& u : model->units)
        if (u)
            u->setIsEnabled(true);
    OnBuildStage(false);
}

void PanelGame::OnBuildStage(bool makeNext) {
    (void)makeNext;
    waitStageReady = false;
    MakeNextUnit();
    UpdateMove();
}
