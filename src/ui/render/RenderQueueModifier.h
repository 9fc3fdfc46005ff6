#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/panels/IWidgetFollower.h"

namespace engine {
class Renderer;
}
namespace Tavik {

/// Keeps the renderers under its object drawn just in front of or just behind a widget: at every
/// physics step it takes the render queue of the widget's last draw, plus or minus `queueOffset`,
/// and gives it to its renderers' own materials. It touches the materials only when that queue
/// changes. Panels point it at their backdrop.
class RenderQueueModifier : public engine::Component, public IWidgetFollower {
public:
    enum class RenderType { Front = 0, Back = 1 };

    engine::Ref<engine::widgets::Widget> target;
    RenderType type = RenderType::Front;
    int queueOffset = 1000;

    void Describe(engine::Fields& fields) override;

    void SetTarget(engine::widgets::Widget* widget) override;
    /// The renderers that follow: those of its object and its active children when it started.
    const std::vector<engine::Ref<engine::Renderer>>& renderers() const { return followers; }
    /// The queue applied last; 0 before the first.
    int lastQueue() const { return applied; }

protected:
    void Started() override;
    void PhysicsStep() override;

private:
    std::vector<engine::Ref<engine::Renderer>> followers;
    int applied = 0;
};

}  // namespace Tavik
