#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {

class ScrollView;

/// Centres the content of a scroll view on one of the children of its object: the one nearest
/// the clip region's centre when a drag ends, or the one asked for. A `SpringPanel` brings it
/// there, and `onCenter` is told which child was chosen as the spring sets off.
class CenterOnChild : public Component {
public:
    float springStrength = 8;
    Callback<Object&> onCenter;

    ~CenterOnChild() override;
    void Describe(Fields& fields) override;

    Object* centeredObject() const { return centered.TryGet(); }
    /// Centres on the active child nearest the clip region's centre; nothing without one.
    void Recenter();
    /// Centres on `target`, which need not be a child: any object under the scroll view.
    void CenterOn(Object& target);

protected:
    void Started() override;

private:
    ScrollView* Find();

    Ref<ScrollView> scroll;
    Ref<Object> centered;
    bool listening = false;
};

}  // namespace engine::widgets
