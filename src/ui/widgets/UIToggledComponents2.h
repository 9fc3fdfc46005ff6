#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tavik {

/// Follows the toggle on its object: each change the player makes switches on the objects of
/// `activate` and off those of `deactivate` while the toggle is on, and the other way round while
/// it is off. A disabled component changes nothing.
class UIToggledComponents2 : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> activate;
    std::vector<engine::Ref<engine::Object>> deactivate;

    void Describe(engine::Fields& fields) override;

protected:
    void Created() override;

private:
    void OnChange();
};

}  // namespace Tavik
