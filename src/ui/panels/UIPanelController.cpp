/*
 * Runs a panel's life from creation to disposal. Prepare gathers the visible children and their
 * tweens, Open waits for the end of the frame before DoOpen plays the tweens forward, and Close
 * plays them in reverse before CompleteClosing takes the panel off the stack. The state flags are
 * only ever set, and they decide which of these steps may still run. The input blocker belongs to
 * the navigation controller, which is told when to switch it.
 */
#include "ui/panels/UIPanelController.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTween.h"
#include "ui/panels/UINavigationController.h"

namespace Tavik {

namespace {

// The callback is taken by value, so it lives in the coroutine's frame until the last wait is
// over.
engine::Routine WaitFrames(engine::Callback<> handle, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await engine::EndOfFrame{};
    handle();
}

/// The toolkit elements on `object` and its active descendants, when `object` is active.
void CollectActiveElements(engine::Object& object, std::vector<engine::Component*>& out) {
    if (!object.activeInHierarchy())
        return;
    for (engine::Component* c : object.components())
        if (dynamic_cast<engine::widgets::Element*>(c))
            out.push_back(c);
    for (engine::Object* child : object.children())
        CollectActiveElements(*child, out);
}

}  // namespace

void UIPanelController::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("uiPanel", uiPanel)("config", config)("renderQueueModifiers", renderQueueModifiers)("autoHideTargets",
                                                                                               autoHideTargets);
}

UINavigationController* UIPanelController::navigationController() const {
    return navigation.TryGet();
}

bool UIPanelController::CanGoBack() {
    return !willDispose();
}

void UIPanelController::GoBack() {
    Close(false);
}

void UIPanelController::Created() {
    Prepare();
    OnCreated();
}

void UIPanelController::Started() {
    StartPanel();
}

void UIPanelController::Destroyed() {
    OnDisposed();
}

void UIPanelController::Prepare() {
    visiableChildren.clear();
    uiTweeners.clear();
    uiRects.clear();
    // The loop works on a copy of the list. Children are recorded before they are deactivated,
    // because being active is what selects them; one that is inactive in the template is never
    // switched on by the opening.
    const std::vector<engine::Object*> children = object().children();
    for (engine::Object* child : children) {
        if (!child->activeSelf())
            continue;
        visiableChildren.emplace_back(child);
        if (config.deactivateOnStart)
            child->setActive(false);
    }
    for (const auto& child : visiableChildren)
        if (auto* tween = child->GetComponent<engine::widgets::WidgetTween>())
            uiTweeners.emplace_back(tween);
    if (!config.deactivateOnStart)
        return;
    std::vector<engine::Component*> elements;
    // The children were deactivated above and the walk stops at inactive objects, so this finds
    // the elements on the panel's own object. Those cannot be hidden by deactivation, since the
    // panel itself has to stay active, and are made transparent instead.
    CollectActiveElements(object(), elements);
    for (engine::Component* c : elements) {
        auto* element = dynamic_cast<engine::widgets::Element*>(c);
        // The raw `element` pointer is valid only while `component` still refers to a live object,
        // so test the reference before using it.
        uiRects.push_back({engine::Ref<engine::Component>(c), element, element->alpha()});
        element->setAlpha(0);
    }
}

void UIPanelController::StartPanel() {
    // With `manuallyStart` the screen has to call Open itself; the input blocker switched on at
    // placement stays on until that opening completes.
    if (!config.manuallyStart)
        Open();
}

void UIPanelController::Open() {
    if (openning || willDispose())
        return;
    openning = true;
    openningTask = StartAfterDelay({this, &UIPanelController::DoOpen}, 1);
}

void UIPanelController::DoOpen() {
    // A panel removed in the frame it started is destroyed only after the end-of-frame waits.
    if (willDispose())
        return;
    // From here on Close plays the tweens in reverse; before this point it skips them and
    // completes at once.
    openingBegun = true;
    if (config.deactivateOnStart) {
        for (const FadedRect& rect : uiRects)
            if (rect.component)
                rect.element->setAlpha(rect.originAlpha);
        for (const auto& child : visiableChildren)
            if (child)
                child->setActive(true);
    }
    OnBeforeOpenning();
    std::vector<engine::widgets::WidgetTween*> tweens;
    for (const auto& tween : uiTweeners)
        if (tween)
            tweens.push_back(tween.get());
    if (tweens.empty()) {
        CompleteOpening();
        return;
    }
    for (engine::widgets::WidgetTween* tween : tweens) {
        tween->ResetToBeginning();
        tween->setFactor(0);
        tween->PlayForward();
    }
    // Only the first tween, in child order, decides when the opening completes. With tweens of 0.2
    // and 0.5 seconds in that order, the panel counts as opened at 0.2 while the second is still
    // playing.
    tweens.front()->onFinished.Add({this, &UIPanelController::CompleteOpening}, true);
}

void UIPanelController::CompleteOpening() {
    if (auto* nav = navigation.TryGet())
        nav->ToggleBlockerPanel(false);
    OnStart();
    onStart.Invoke();
    // Set last, so `isOpened()` is still false inside OnStart and the `onStart` handlers. A panel
    // closed at once from there takes the `!opened` path in CompleteClosing.
    opened = true;
}

void UIPanelController::Close(bool closeImmediate) {
    destroyed = true;
    if (closing)
        return;
    closing = true;
    if (!openingBegun)
        openningTask.Stop();  // closed before it began to open: it never opens
    OnBeforeClosing();
    std::vector<engine::widgets::WidgetTween*> tweens;
    for (const auto& tween : uiTweeners)
        if (tween)
            tweens.push_back(tween.get());
    // A panel closed before it began to open shows nothing to play out; its tweens may sit under
    // children still hidden for the opening, where they would never finish.
    if (closeImmediate || tweens.empty() || !openingBegun) {
        CompleteClosing();
        return;
    }
    // No touch reaches the panel while it plays out.
    if (auto* nav = navigation.TryGet())
        nav->ToggleBlockerPanel(true);
    blockedWhileClosing = true;
    for (engine::widgets::WidgetTween* tween : tweens)
        tween->PlayReverse();
    // As with the opening, the first tween alone ends the closing, even if others are still
    // running.
    tweens.front()->onFinished.Add({this, &UIPanelController::CompleteClosing}, true);
}

void UIPanelController::CompleteClosing() {
    OnClose();
    visiableChildren.clear();
    uiTweeners.clear();
    uiRects.clear();
    backdropWidget = nullptr;
    backdropTouch = nullptr;
    // The blocker may be held because the closing switched it on or because the panel never
    // finished opening. A panel that had opened and is closed immediately holds neither, so the
    // blocker is left alone. `onClose` comes after the removal, and the steps below still use this
    // object, which relies on destruction waiting for the end of the frame.
    if (auto* nav = navigation.TryGet())
        nav->RemoveClosedPanel(*this, blockedWhileClosing || !opened);
    else
        engine::Destroy(object());
    onClose.Invoke(result);
    onClosed.Invoke();
    OnAfterClosing();
    // Set after all handlers, so during `onClose` and `onClosed` the panel reports closing but not
    // yet closed.
    closed = true;
}

void UIPanelController::OnAfterClosing() {
    onStart.Clear();
    onClose.Clear();
    onClosed.Clear();
}

void UIPanelController::SetCloseResult(bool closeResult) {
    result = closeResult;
}

void UIPanelController::OnDisposed() {
    // A panel removed from the stack without Close gets here with `closing` still false; this flag
    // makes `willDispose()` true for it as well, so a later Open does nothing.
    destroyed = true;
    openningTask.Stop();
    navigation = nullptr;
    renderQueueModifiers.clear();
    autoHideTargets.clear();
    disabledTargets.clear();
    visiableChildren.clear();
    uiTweeners.clear();
    uiRects.clear();
    backdropWidget = nullptr;
    backdropTouch = nullptr;
    backdropPress = {};
}

Task UIPanelController::StartAfterDelay(engine::Callback<> handle, int frame) {
    return Task(WaitFrames(std::move(handle), frame));
}

}  // namespace Tavik
