/*
 * Keeps one shared overlay object and runs the life of the views placed on it. Open puts a
 * template copy under the overlay; while enabled, the view listens for the back key, and each
 * listening view decides for itself whether the press is its own. Closing only changes the model:
 * LateFrame notices that IsShowing has turned false and removes the object.
 */
#include "platform/OverlayView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"

namespace platform {

namespace {
engine::Ref<engine::Object>& Held() {
    static engine::Ref<engine::Object> overlay;
    return overlay;
}
}  // namespace

void OverlayView::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("backCloses", backCloses);
}

engine::Object& OverlayView::Overlay() {
    auto& overlay = Held();
    // Made again whenever the reference is empty, in the persistent scene so that a scene load
    // does not take it away.
    if (!overlay) {
        engine::Engine& e = engine::Engine::Get();
        overlay = &engine::Instantiate(engine::Resources::LoadTemplate("Platform/Overlay"), e.persistentScene());
        overlay->SetLayerRecursively(overlay->layer());
    }
    return *overlay;
}

engine::Object& OverlayView::Put(std::string_view path) {
    engine::Object& overlay = Overlay();
    engine::Object& copy = engine::Instantiate(engine::Resources::LoadTemplate(path), &overlay);
    // The template may have been authored on another layer; the whole copy moves to the overlay's,
    // whose camera draws it.
    copy.SetLayerRecursively(overlay.layer());
    return copy;
}

void OverlayView::Discard(engine::Object& copy) {
    engine::DestroyImmediate(copy);
}

engine::Object& OverlayView::AddCopy(const engine::Template& row, engine::Object& parent) {
    engine::Object& copy = engine::Instantiate(row.get(), &parent);
    copy.SetLayerRecursively(parent.layer());
    return copy;
}

engine::widgets::Panel* OverlayView::panel() const {
    return object().GetComponent<engine::widgets::Panel>();
}

// Compares panel depths among siblings, with a missing panel counting as 0. For siblings A, B and
// C at depths 5, 5 and 3, C loses to both, A loses to B, which comes later at the same depth, and
// B is topmost.
bool OverlayView::IsTopmost() const {
    const engine::Object* parent = object().parent();
    if (!parent)
        return true;
    const auto depthOf = [](const OverlayView& view) {
        const engine::widgets::Panel* p = view.panel();
        return p ? p->depth() : 0;
    };
    const int mine = depthOf(*this);
    bool after = false;  // siblings after this one draw over it at equal depths
    for (const engine::Object* sibling : parent->children()) {
        if (sibling == &object()) {
            after = true;
            continue;
        }
        const OverlayView* other = sibling->GetComponent<OverlayView>();
        // Views that ignore the back key or whose model has closed do not block, even when drawn
        // higher.
        if (!other || !other->isActiveAndEnabled() || !other->backCloses || !other->IsShowing())
            continue;
        const int theirs = depthOf(*other);
        if (theirs > mine || (theirs == mine && after))
            return false;
    }
    return true;
}

void OverlayView::Enabled() {
    if (engine::Input::Exists()) {
        engine::Input::Get().back.Add(engine::Callback<>(this, &OverlayView::Back));
        // Remembers that the callback was added, so Disabled removes only what was registered.
        listening = true;
    }
}

void OverlayView::Disabled() {
    if (listening && engine::Input::Exists())
        engine::Input::Get().back.Remove(engine::Callback<>(this, &OverlayView::Back));
    listening = false;
}

void OverlayView::Back() {
    if (!backCloses || !IsShowing() || !IsTopmost())
        return;
    CloseModel();
    engine::Input::Get().TakeBack();  // the game under the view never sees this press
}

void OverlayView::LateFrame() {
    // `leaving` makes the removal happen once, even if another late frame arrives before the
    // object is gone.
    if (!leaving && !IsShowing()) {
        leaving = true;
        object().setActive(false);  // not drawn in this frame already
        engine::Destroy(object());
    }
}

void OverlayRow::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("name", name)("detail", detail)("value", value)("bar", bar)("badge", badge)("mark", mark);
}

}  // namespace platform
