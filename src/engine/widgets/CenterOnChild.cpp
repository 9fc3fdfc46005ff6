/*
 * Finds the child nearest the middle of the scroll view's panel when a drag finishes, then springs
 * the panel so that the child lands there. Recenter only chooses; CenterOn does the moving and can
 * be called directly. Both return without effect when no scroll view or panel is found.
 */
#include "engine/widgets/CenterOnChild.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"

namespace engine::widgets {

namespace {
// Corners 0 and 2 are diagonal opposites, so their average is the middle.
glm::vec3 ClipCentre(const Panel& panel) {
    glm::vec3 corners[4];
    panel.WorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}
}  // namespace

CenterOnChild::~CenterOnChild() = default;

void CenterOnChild::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("springStrength", springStrength);
}

ScrollView* CenterOnChild::Find() {
    if (!scroll)
        scroll = object().GetComponentInParent<ScrollView>();
    return scroll.TryGet();
}

void CenterOnChild::Started() {
    // The flag keeps a second start from adding the same callback twice.
    if (ScrollView* s = Find(); s && !listening) {
        s->onDragFinished.Add({this, &CenterOnChild::Recenter});
        listening = true;
    }
}

void CenterOnChild::Recenter() {
    ScrollView* s = Find();
    Panel* p = s ? s->panel() : nullptr;
    if (!p)
        return;
    const glm::vec3 centre = ClipCentre(*p);
    Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Object* child : object().children()) {
        if (!child->activeInHierarchy())
            continue;
        const float d = glm::distance(child->position(), centre);
        // The strict comparison keeps the earlier child when two are equally near.
        if (d < best) {
            best = d;
            nearest = child;
        }
    }
    if (nearest)
        CenterOn(*nearest);
}

void CenterOnChild::CenterOn(Object& target) {
    ScrollView* s = Find();
    Panel* p = s ? s->panel() : nullptr;
    if (!p)
        return;
    Object& panelObject = p->object();
    // Measured in the panel's own space, then multiplied by its scale to suit localPosition: a
    // target 300 units right of centre at scale 0.5 moves the panel 150 left.
    glm::vec3 offset =
        panelObject.InverseTransformPoint(target.position()) - panelObject.InverseTransformPoint(ClipCentre(*p));
    if (!s->canMoveHorizontally())
        offset.x = 0;
    if (!s->canMoveVertically())
        offset.y = 0;
    offset.z = 0;
    const glm::vec3 scale = panelObject.localScale();
    // Leftover scroll momentum would otherwise compete with the spring.
    s->setCurrentMomentum(glm::vec3(0));
    SpringPanel::Begin(panelObject, panelObject.localPosition() - offset * scale, springStrength);
    centered = &target;
    // Calling a copy lets a handler reassign onCenter while it runs.
    const Callback<Object&> told = onCenter;
    told(target);
}

}  // namespace engine::widgets
