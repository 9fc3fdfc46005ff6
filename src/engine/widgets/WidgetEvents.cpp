/*
 * Takes pointer and keyboard events from the input, finds the object they concern and calls the
 * handlers there. A press hit-tests the screen point and stores the object in the pointer's touch;
 * drags and the release of that pointer then go to the stored object, while hover, drag-over and
 * drop follow what lies under the pointer now. Text and keys go to the selected object, which a
 * press sets. `Deliver` is the one way out to the handlers, and a null target there means the
 * fall-through receiver.
 */
#include "engine/widgets/WidgetEvents.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"
#include "engine/widgets/EventHandler.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"

namespace engine::widgets {

WidgetEvents& WidgetEvents::Shared() {
    static WidgetEvents events;
    return events;
}

void WidgetEvents::AttachToInput() {
    if (!Input::Exists())
        return;
    Input& in = Input::Get();
    // Adding the callbacks twice to one input would deliver each event twice, so a repeated call
    // stops here.
    if (input && input.get() == &in)
        return;
    input = &in;
    // Presses begun under a former input must not carry on under the new one.
    touches.clear();
    in.pointer.Add(Callback<const PointerEvent&>(this, &WidgetEvents::HandlePointer));
    in.keyboard.Add(Callback<const KeyboardEvent&>(this, &WidgetEvents::HandleKeyboard));
    in.AddPicker([this](glm::vec2 at) { return PickedObject(HitTest(at)); }, -100, this);
}

// With a density of 2, a threshold of 10 points becomes 20 pixels; without an input the density
// counts as 1.
float WidgetEvents::Pixels(float points) const {
    float density = 1;
    if (Input::Exists())
        density = Input::Get().settings().density;
    return points * density;
}

Widget* WidgetEvents::HitWidget(glm::vec2 screen) const {
    Widget* best = nullptr;
    float bestCamera = 0, bestDistance = 0;
    int bestPanel = 0;
    for (Root* root : Root::all()) {
        Camera* camera = root->cameraIfAny();
        if (camera == nullptr || !camera->isActiveAndEnabled())
            continue;
        const gfx::View view = camera->view();
        const engine::Rect area = view.pixelRect();
        if (!area.Contains(screen))
            continue;
        for (Widget* w : Widget::all()) {
            if (!w->raycastTarget || w->panel() == nullptr || !w->panel()->isActiveAndEnabled())
                continue;
            if (!view.Sees(w->panel()->object().layer()) || w->root() != root)
                continue;
            // The depth along the view direction serves twice: it places the screen point in the
            // widget's own plane for the `Contains` test, and it breaks ties between widgets
            // further down.
            const float distance = glm::dot(w->object().position() - view.position(), view.forward());
            w->ApplyAnchors();
            if (!w->Contains(view.ScreenToWorldPoint({screen.x, screen.y, distance})))
                continue;
            const int panelDepth = w->panel()->depth();
            // Each criterion counts only when the ones before it are equal: a widget in panel
            // depth 1 under a camera of depth 1 beats one in panel depth 5 under a camera of depth
            // 0.
            bool better = best == nullptr;
            if (!better) {
                if (view.depth != bestCamera)
                    better = view.depth > bestCamera;
                else if (panelDepth != bestPanel)
                    better = panelDepth > bestPanel;
                else if (w->depth() != best->depth())
                    better = w->depth() > best->depth();
                else if (distance != bestDistance)
                    better = distance < bestDistance;
                else
                    better = w->enableOrder() > best->enableOrder();
            }
            if (better) {
                best = w;
                bestCamera = view.depth;
                bestPanel = panelDepth;
                bestDistance = distance;
            }
        }
    }
    return best;
}

Object* WidgetEvents::HitTest(glm::vec2 screen) const {
    Widget* w = HitWidget(screen);
    return w ? &w->object() : nullptr;
}

// Entries stay in the list after release, so its size would count pointers that are up.
int WidgetEvents::touchCount() const {
    int n = 0;
    for (const Touch& t : touches)
        n += t.active ? 1 : 0;
    return n;
}

const WidgetEvents::Touch* WidgetEvents::FindTouch(int pointer) const {
    for (const Touch& t : touches)
        if (t.pointer == pointer)
            return &t;
    return nullptr;
}

// An entry is reused when the same pointer id goes down again, so the list grows only with new
// ids.
WidgetEvents::Touch& WidgetEvents::GetTouch(int pointer) {
    for (Touch& t : touches)
        if (t.pointer == pointer)
            return t;
    Touch t;
    t.pointer = pointer;
    touches.push_back(t);
    return touches.back();
}

template <class F>
void WidgetEvents::Deliver(Object* target, F&& event) {
    Object* at = target ? target : fallThroughObject.TryGet();
    if (at == nullptr || at->IsBeingDestroyed())
        return;
    // A handler may send another event from inside this one. The outer delivery then reads list 0
    // and the inner one list 1, so neither overwrites the other, and growing a deque at its end
    // leaves the outer reference valid.
    if (static_cast<int>(scratch.size()) <= depth)
        scratch.resize(static_cast<std::size_t>(depth) + 1);
    std::vector<Component*>& found = scratch[static_cast<std::size_t>(depth)];
    ++depth;
    // The nearest object, from the target up, that has handlers gets the event; the fall-through
    // receiver only ever gets it itself.
    for (; at != nullptr; at = target ? at->parent() : nullptr) {
        at->GetComponents(found);
        bool any = false;
        for (Component* c : found) {
            auto* handler = dynamic_cast<EventHandler*>(c);
            if (handler == nullptr)
                continue;
            // Set before the enabled check, so an object whose handlers are all disabled still
            // stops the climb to its parents.
            any = true;
            if (!c->IsAlive() || !c->isActiveAndEnabled())
                continue;
            // A handler that throws a standard exception is logged, and the remaining handlers
            // still get the event.
            try {
                event(*handler);
            } catch (const std::exception& e) {
                Log::Exception(e, "a widget event");
            }
        }
        if (any)
            break;
    }
    found.clear();
    --depth;
}

void WidgetEvents::Send(Object* target, const std::function<void(EventHandler&)>& event) {
    Deliver(target, event);
}

void WidgetEvents::setSelected(Object* object) {
    Object* old = selectedObject.TryGet();
    if (old == object)
        return;
    // Stored before anyone is told, so handlers that ask for `selected()` see the new object. The
    // null checks below matter, since `Deliver` would pass a null target on to the fall-through
    // receiver.
    selectedObject = object;
    if (old)
        Deliver(old, [](EventHandler& h) { h.OnSelect(false); });
    if (object)
        Deliver(object, [](EventHandler& h) { h.OnSelect(true); });
}

void WidgetEvents::HandlePointer(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    // Looked up without creating an entry, so a mouse that only hovers adds no touch.
    Touch* t = nullptr;
    for (Touch& each : touches)
        if (each.pointer == event.pointer)
            t = &each;

    if (event.phase == Phase::Down) {
        if (t == nullptr)
            t = &GetTouch(event.pointer);
        Object* hit = HitTest(event.position);
        t->active = true;
        t->position = t->startPosition = event.position;
        t->delta = {0, 0};
        t->startTime = event.time;
        // This stays the receiver of drags, release and click wherever the pointer goes; null
        // means the press fell through.
        t->pressed = hit;
        t->over = hit;
        t->dragStarted = false;
        t->clickable = true;
        current = t;
        if (event.pointer == 0 && hit != hovered()) {
            if (Object* old = hovered())
                Deliver(old, [](EventHandler& h) { h.OnHover(false); });
            hoveredObject = hit;
        }
        setSelected(hit);
        Deliver(hit, [](EventHandler& h) { h.OnPress(true); });
        current = nullptr;
        return;
    }

    if (t == nullptr || !t->active) {
        // The mouse moving with no button down: hover.
        if (event.phase == Phase::Move && event.pointer == 0) {
            Object* under = HitTest(event.position);
            if (under != hovered()) {
                if (Object* old = hovered())
                    Deliver(old, [](EventHandler& h) { h.OnHover(false); });
                hoveredObject = under;
                if (under)
                    Deliver(under, [](EventHandler& h) { h.OnHover(true); });
            }
        }
        return;
    }

    current = t;
    t->delta = event.position - t->position;
    t->position = event.position;
    // Measured from where the touch began, not from its last event. Once past the click threshold
    // the touch can't click again, even if it returns to its start.
    const float moved = glm::length(event.position - t->startPosition);
    if (moved > Pixels(clickThreshold))
        t->clickable = false;
    Object* pressed = t->pressed.TryGet();
    // `TryGet` gives null both for a press that hit nothing and for an object that has since gone;
    // only the first has no identity, and only the first goes on to the fall-through receiver.
    const bool fellThrough = t->pressed.identity() == nullptr;
    if (!fellThrough && pressed == nullptr) {
        // What it went down on is gone: the touch goes on, delivering nothing.
        if (event.phase != Phase::Move)
            t->active = false;
        current = nullptr;
        return;
    }

    if (event.phase == Phase::Move) {
        // At a density of 1 and the default thresholds, a touch that moved 25 pixels drags and can
        // still end as a click. The first `OnDrag` carries only this event's delta, not the
        // distance covered before the drag began.
        if (!t->dragStarted && moved > Pixels(dragThreshold)) {
            t->dragStarted = true;
            Deliver(pressed, [](EventHandler& h) { h.OnDragStart(); });
        }
        if (t->dragStarted) {
            // The drag-over events pass the dragged object by reference, so a touch that fell
            // through skips them.
            if (pressed != nullptr) {
                Object* under = HitTest(event.position);
                if (under != t->over.TryGet()) {
                    if (Object* old = t->over.TryGet())
                        Deliver(old, [pressed](EventHandler& h) { h.OnDragOut(*pressed); });
                    t->over = under;
                    if (under)
                        Deliver(under, [pressed](EventHandler& h) { h.OnDragOver(*pressed); });
                }
            }
            const glm::vec2 delta = t->delta;
            Deliver(pressed, [delta](EventHandler& h) { h.OnDrag(delta); });
        }
        current = nullptr;
        return;
    }

    // Up or cancel.
    const bool cancelled = event.phase == Phase::Cancel;
    // A cancelled touch counts as being over nothing, so it ends its drag and press but causes no
    // drop or click.
    Object* under = cancelled ? nullptr : HitTest(event.position);
    if (t->dragStarted) {
        if (!cancelled && pressed && under && under != pressed)
            Deliver(under, [pressed](EventHandler& h) { h.OnDrop(*pressed); });
        Deliver(pressed, [](EventHandler& h) { h.OnDragEnd(); });
    }
    Deliver(pressed, [](EventHandler& h) { h.OnPress(false); });
    // Two nulls also match: pressing and releasing over empty space is a click for the
    // fall-through receiver.
    if (!cancelled && t->clickable && under == pressed) {
        Deliver(pressed, [](EventHandler& h) { h.OnClick(); });
        // Clicks at 1.0 and 1.3 seconds are 0.3 apart, within 0.35, so the second sends `OnClick`
        // and then `OnDoubleClick`. The stored address is only compared, never followed.
        if (event.time - lastClickTime <= doubleClickInterval && lastClicked == static_cast<const void*>(pressed)) {
            Deliver(pressed, [](EventHandler& h) { h.OnDoubleClick(); });
            // Puts the last click far in the past, so a quick third click starts a new pair
            // instead of making a second double click.
            lastClickTime = -1e9;
        } else {
            lastClickTime = event.time;
            lastClicked = pressed;
        }
    }
    t->active = false;
    t->pressed = nullptr;
    t->over = nullptr;
    current = nullptr;
    // Moves of a touch that is down leave the hover alone, so the release brings it up to date.
    if (event.pointer == 0 && !cancelled && under != hovered()) {
        if (Object* old = hovered())
            Deliver(old, [](EventHandler& h) { h.OnHover(false); });
        hoveredObject = under;
        if (under)
            Deliver(under, [](EventHandler& h) { h.OnHover(true); });
    }
}

void WidgetEvents::HandleKeyboard(const KeyboardEvent& event) {
    Object* target = selected();
    if (event.kind == KeyboardEvent::Kind::Text) {
        const std::string& text = event.text;
        Deliver(target, [&text](EventHandler& h) { h.OnInput(text); });
        return;
    }
    const KeyCode key = event.key;
    // The target was read once at the top, so Return submits to the object that was selected when
    // the key arrived, even if `OnKey` moves the selection.
    Deliver(target, [key](EventHandler& h) { h.OnKey(key); });
    if (key == KeyCode::Return)
        Deliver(target, [](EventHandler& h) { h.OnSubmit(); });
}

}  // namespace engine::widgets
