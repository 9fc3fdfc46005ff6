/*
 * Started collects the renderers once, and PhysicsStep then passes the widget's shifted queue on
 * to their materials, with `applied` holding the last value so that an unchanged queue costs no
 * writes.
 */
#include "ui/render/RenderQueueModifier.h"

#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/widgets/Widget.h"

namespace Tavik {

void RenderQueueModifier::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    // Content names the kind "renderType": "type" names the component.
    fields("target", target)("renderType", type)("queueOffset", queueOffset);
}

void RenderQueueModifier::SetTarget(engine::widgets::Widget* widget) {
    target = widget;
}

void RenderQueueModifier::Started() {
    followers.clear();
    for (engine::Renderer* renderer : object().GetComponentsInChildren<engine::Renderer>())
        followers.emplace_back(renderer);
}

void RenderQueueModifier::PhysicsStep() {
    const engine::widgets::Widget* widget = target.TryGet();
    // With no widget or a negative queue, the materials keep the queue they have.
    if (!widget || widget->drawnQueue() < 0)
        return;
    // For a widget queue of 3000 and an offset of 1000, Front gives 4000 and Back 2000.
    const int queue = widget->drawnQueue() + (type == RenderType::Front ? queueOffset : -queueOffset);
    if (queue == applied)
        return;
    applied = queue;
    for (const auto& follower : followers)
        if (engine::Renderer* renderer = follower.TryGet())
            renderer->material()->setRenderQueue(queue);
}

}  // namespace Tavik
