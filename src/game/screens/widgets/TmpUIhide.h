#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Widget.h"

/// A hook for hiding and showing a group of widgets; both operations do nothing.
class TmpUIhide : public engine::Component {
public:
    std::vector<engine::Ref<engine::widgets::Widget>> uis;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("uis", uis);
    }
    void TmpHide() {}
    void TmpShow() {}
};
