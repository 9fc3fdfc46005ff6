/*
 * Shows one mission at a time: Init takes the kind and amount from the first list entry and
 * switches on one of three groups, and UpdateProgress later rewrites only the amount. Both find
 * their label through the stored missionType, so Init has to come first; before it the kind is
 * None and progress goes to the ball label.
 */
#include "game/screens/widgets/WidgetMission.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"

namespace {

void Show(engine::Object* object, bool shown) {
    if (object && object->activeSelf() != shown)
        object->setActive(shown);
}

}  // namespace

void WidgetMission::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("_pivotIcon", _pivotIcon)("widMissionBoss", widMissionBoss)("lblMissionBoss", lblMissionBoss)(
        "widMissionKey", widMissionKey)("lblMissionKey", lblMissionKey)("widMissionBall", widMissionBall)(
        "lblMissionBall", lblMissionBall)("sprMissionBall", sprMissionBall)("formatAmount", formatAmount);
}

engine::Object* WidgetMission::pivotIcon() const {
    return _pivotIcon.TryGet();
}

engine::widgets::Label* WidgetMission::AmountLabel() const {
    if (missionType == MissionType::Key)
        return lblMissionKey.TryGet();
    if (missionType == MissionType::Boss)
        return lblMissionBoss.TryGet();
    return lblMissionBall.TryGet();
}

void WidgetMission::Init(int move, const std::vector<DMission>& missions) {
    (void)move;
    // An empty list leaves the former groups, amount and missionType standing.
    if (missions.empty())
        return;
    const DMission& first = missions.front();
    missionType = first.type;
    // All groups go off first, so a second Init with another kind leaves no old group visible.
    Show(widMissionBoss.TryGet(), false);
    Show(widMissionKey.TryGet(), false);
    Show(widMissionBall.TryGet(), false);
    if (missionType == MissionType::Key) {
        Show(widMissionKey.TryGet(), true);
    } else if (missionType == MissionType::Boss) {
        Show(widMissionBoss.TryGet(), true);
    } else {
        Show(widMissionBall.TryGet(), true);
        if (auto* icon = sprMissionBall.TryGet()) {
            // A missionType of 303 gives 303 - 300 = 3, hence "icon_gorpy3". For a name the sprite
            // does not have, the current icon stays.
            const std::string name = engine::Format("icon_gorpy{0}", static_cast<int>(missionType) - 300);
            if (icon->HasSprite(name))
                icon->setSpriteName(name);
        }
    }
    UpdateAmount(AmountLabel(), first.amount);
}

void WidgetMission::UpdateAmount(engine::widgets::Label* label, int amount) {
    if (!label)
        return;
    label->text = formatAmount.empty() ? std::to_string(amount) : engine::Format(formatAmount, amount);
}

void WidgetMission::UpdateProgress(int move, int mission) {
    (void)move;
    UpdateAmount(AmountLabel(), mission);
}
