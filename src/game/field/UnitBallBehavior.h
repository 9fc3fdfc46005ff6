#pragma once

#include "engine/core/Component.h"
#include "game/data/UnitTypes.h"

/// A marker a piece carries: the anchor that pins it, the ice that freezes it, or the attack mark
/// whose removal strikes the boss. Its kind is set on its template.
class UnitBallBehavior : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("behavior", kind);
    }
    UnitBehaviorType behavior() const { return kind; }
    /// Returns the marker's object to its pool.
    void Release();

private:
    UnitBehaviorType kind = UnitBehaviorType::None;
};
