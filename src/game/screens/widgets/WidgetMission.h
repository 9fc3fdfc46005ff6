#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/DMission.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Label;
class SpriteWidget;
}  // namespace engine::widgets

/// The mission of a level as the HUD and the result panels show it: one group for a boss, a key or
/// a ball mission, with the amount still to go. Mission pieces fly to its icon.
class WidgetMission : public engine::Component {
public:
    engine::Ref<engine::Object> _pivotIcon;
    engine::Ref<engine::Object> widMissionBoss;
    engine::Ref<engine::widgets::Label> lblMissionBoss;
    engine::Ref<engine::Object> widMissionKey;
    engine::Ref<engine::widgets::Label> lblMissionKey;
    engine::Ref<engine::Object> widMissionBall;
    engine::Ref<engine::widgets::Label> lblMissionBall;
    /// Shows "icon_gorpy1" to "icon_gorpy7" of its atlas by the mission's ball grade.
    engine::Ref<engine::widgets::SpriteWidget> sprMissionBall;
    /// The pattern of an amount, "{0}" being the number; empty shows the plain number.
    std::string formatAmount = "X{0}";
    /// The kind of the first mission.
    MissionType missionType = MissionType::None;

    void Describe(engine::Fields& fields) override;

    /// Where mission pieces fly to; may be null.
    engine::Object* pivotIcon() const;
    /// Shows the first of `missions` (nothing for an empty list). `move` is not shown.
    void Init(int move, const std::vector<DMission>& missions);
    /// Writes `amount` on `label` through `formatAmount`; nothing without a label.
    void UpdateAmount(engine::widgets::Label* label, int amount);
    /// The amount still to go of the shown mission.
    void UpdateProgress(int move, int mission);

private:
    engine::widgets::Label* AmountLabel() const;
};
