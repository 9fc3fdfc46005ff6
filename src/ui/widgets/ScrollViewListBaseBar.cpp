// The scroll list's optional parts: the scroll bar kept in step both ways, the page buttons and
// the two row effects.
#include <algorithm>
#include <cmath>

#include "engine/widgets/Button.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Widget.h"
#include "foundation/task/RoutineUtil.h"
#include "ui/widgets/ScrollViewListBase.h"

namespace Tavik {

namespace w = engine::widgets;

namespace {
constexpr float kBarSpring = 8;

/// The clipping panel's view size along the list's axis.
float ViewSize(const w::Panel* panel, bool vertical) {
    if (panel == nullptr)
        return 0;
    return vertical ? panel->clipRegion.w : panel->clipRegion.z;
}
}  // namespace

// How far the content can travel: 20 rows of 50 units in a view of 400 give 1000 - 400 = 600. It
// is zero or negative when the rows fit in the view, and the full content length when there is no
// panel, so check it before dividing by it.
float ScrollViewListBase::ScrollRange() {
    return static_cast<float>(RecordCount() * GetItemSize()) - ViewSize(uiPanel.TryGet(), IsVertical());
}

// Scroll bar ---------------------------------------------------------------------------------

void ScrollViewListBase::InitScrollBar() {
    w::ScrollBar* bar = scrollbar.TryGet();
    if (bar == nullptr)
        return;
    // The bar's size is the visible share of the content: 400 / 1000 gives 0.4. An empty list has
    // no length to divide by and gets 1.
    const float all = static_cast<float>(GetItemSize() * RecordCount());
    bar->setBarSize(all > 0 ? ViewSize(uiPanel.TryGet(), IsVertical()) / all : 1.0f);
    bar->setValue(0);
    // Every build comes here; the handlers are added once.
    if (!scrollBarHooked) {
        // These handlers listen for presses and drags on the bar's two widgets, not for value
        // changes, so setValue() here and in UpdateScrollBar() does not come back as
        // OnScrollBarChanged().
        scrollBarHooked = true;
        for (w::Widget* part : {bar->foreground.TryGet(), bar->background.TryGet()}) {
            if (part == nullptr)
                continue;
            w::EventListener& listener = w::EventListener::For(part->object());
            listener.onPress.Add(engine::Callback<bool>(this, &ScrollViewListBase::OnScrollBarPressed));
            listener.onDrag.Add(engine::Callback<glm::vec2>(this, &ScrollViewListBase::OnScrollBarDragged));
        }
    }
    // This has its own flag, so a scroll view that was absent at the first build can still be
    // hooked by a later one.
    if (!scrollViewHooked)
        if (w::ScrollView* s = scrollView.TryGet()) {
            scrollViewHooked = true;
            s->onDragStarted.Add(engine::Callback<>(this, &ScrollViewListBase::OnDragStarted_SB));
            s->onDragFinished.Add(engine::Callback<>(this, &ScrollViewListBase::OnDragFinished_SB));
            s->onMomentumMove.Add(engine::Callback<>(this, &ScrollViewListBase::OnMomentumMove_SB));
            s->onStoppedMoving.Add(engine::Callback<>(this, &ScrollViewListBase::OnStoppedMoving_SB));
        }
}

// Content to bar. With `directly` the value is set at once; otherwise each call covers a fifth of
// the gap, from 0 towards 0.5 as 0.1, then 0.18, so it takes repeated calls to arrive.
void ScrollViewListBase::UpdateScrollBar(bool directly) {
    w::ScrollBar* bar = scrollbar.TryGet();
    if (bar == nullptr)
        return;
    const glm::vec3 s = ContentPosition();
    const glm::vec3& o = originScrollViewLocalPos;
    const float range = ScrollRange();
    float v = 0;
    if (IsVertical()) {
        // Content 150 above its origin in a range of 600 gives 0.25. A range of 0 has nothing to
        // scroll and leaves 0.
        v = range != 0 ? (s.y - o.y) / range : 0.0f;
    } else {
        // Horizontal content scrolls towards negative x. For an origin of zero or less the first
        // two terms cancel and the divisor is -range: moving from -100 to -300 in a range of 400
        // gives -200 / -400 = 0.5.
        const float divisor = o.x + std::fabs(o.x) - range;
        v = divisor != 0 ? (s.x - o.x) / divisor : 0.0f;
    }
    v = std::clamp(v, 0.0f, 100.0f);
    if (!directly)
        v = bar->value() + (v - bar->value()) * 0.2f;
    // Easing only closes in on an end without reaching it, so a value this near to one is snapped
    // onto it.
    if (v < 0.001f)
        v = 0;
    else if (v > 0.999f)
        v = 1;
    bar->setValue(v);
}

// Only the release acts; while the bar is held, OnScrollBarDragged() moves the content.
void ScrollViewListBase::OnScrollBarPressed(bool isPressed) {
    if (!isPressed)
        OnScrollBarChanged();
}

void ScrollViewListBase::OnScrollBarDragged(glm::vec2) {
    OnScrollBarChanged();
}

// Bar to content: the value becomes a position that the content springs to. A value of 0.5 with a
// vertical range of 600 and an origin of 0 gives y = 300.
void ScrollViewListBase::OnScrollBarChanged() {
    w::ScrollBar* bar = scrollbar.TryGet();
    engine::Object* content = scrollViewTransform.TryGet();
    if (bar == nullptr || content == nullptr)
        return;
    const float v = bar->value();
    const float range = ScrollRange();
    const glm::vec3 s = ContentPosition();
    const glm::vec3& o = originScrollViewLocalPos;
    const glm::vec3 target = IsVertical() ? glm::vec3(s.x, v * range + o.y, s.z) : glm::vec3(o.x - v * range, s.y, s.z);
    // Each drag step begins a spring, so the earlier one loses its callback first; otherwise its
    // finish could run the bounds check while the new movement is under way.
    if (w::SpringPanel* previous = scrollbarSP.TryGet())
        previous->onFinished = {};
    w::Panel* panel = uiPanel.TryGet();
    w::SpringPanel& spring = w::SpringPanel::Begin(panel ? panel->object() : *content, target, kBarSpring);
    scrollbarSP = &spring;
    spring.onFinished = engine::Callback<>(this, &ScrollViewListBase::OnSpringPanelFinished_SB);
}

void ScrollViewListBase::OnSpringPanelFinished_SB() {
    // Dropping the callback makes it one-shot: the spring calls here again only after
    // OnScrollBarChanged() has set it anew.
    if (w::SpringPanel* spring = scrollbarSP.TryGet())
        spring->onFinished = {};
    if (w::ScrollView* s = scrollView.TryGet())
        s->RestrictWithinBounds(false);
}

void ScrollViewListBase::OnDragStarted_SB() {
    // Stopping first keeps a single updater running, even if two drags start with no finish
    // between them.
    StopRoutine(taskUpdateScrollBar);
    taskUpdateScrollBar = StartRoutine(DoUpdateScrollBar(this));
}

void ScrollViewListBase::OnDragFinished_SB() {
    StopRoutine(taskUpdateScrollBar);
    taskUpdateScrollBar = {};
}

// The drag's routine has ended by the time momentum carries the content on, so each momentum step
// eases the bar instead.
void ScrollViewListBase::OnMomentumMove_SB() {
    UpdateScrollBar(false);
}

void ScrollViewListBase::OnStoppedMoving_SB() {
    StopRoutine(taskUpdateScrollBar);
    taskUpdateScrollBar = {};
}

engine::Routine ScrollViewListBase::DoUpdateScrollBar(engine::Ref<ScrollViewListBase> self) {
    while (self) {
        // The position is read at the end of the frame, after that frame's movement. The list may
        // be destroyed during the wait, so `self` is tested again before use.
        co_await RoutineUtil::waitForEndOfFrame;
        if (self)
            self->UpdateScrollBar(false);
    }
}

// Page buttons -------------------------------------------------------------------------------

void ScrollViewListBase::AddPageHandlers() {
    if (pageHooked)
        return;
    // Set whether or not the buttons exist, so both must be assigned before the first call to get
    // their handlers.
    pageHooked = true;
    if (w::Button* up = btnScrollUp.TryGet())
        up->onClick.Add(engine::Callback<>(this, &ScrollViewListBase::OnClick_ScrollUp));
    if (w::Button* down = btnScrollDn.TryGet())
        down->onClick.Add(engine::Callback<>(this, &ScrollViewListBase::OnClick_ScrollDn));
}

void ScrollViewListBase::OnClick_ScrollUp() {
    const float clip = GetClipAreaSize();
    const float size = static_cast<float>(GetItemSize());
    // Subtracting this turns a row's local y into its place in the view, where 0 is the top and
    // lower rows are negative. With the content 120 above its origin the offset is -120, and a row
    // at -150 stands at -30.
    const float offset = originScrollViewLocalPos.y - ContentPosition().y;
    std::vector<float> rows;
    for (ScrollViewItemBase* row : GetVisibleItems())
        rows.push_back(row->object().localPosition().y - offset);
    std::sort(rows.begin(), rows.end());
    // Walks from the highest row down to the first one not above the top place. With a clip of
    // 400, rows of 50 and places 20, -30 and -80, it picks -30 and moves by -(350 - 30) = -320,
    // which puts the row at -350. If no row qualifies, nothing moves.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it <= 0) {
            Move(-(clip - size + *it));  // that row goes to the bottom place
            // The bounds call comes before the bar update, so that the bar is set from the
            // position it leaves.
            if (w::ScrollView* s = scrollView.TryGet())
                s->RestrictWithinBounds(true);
            UpdateScrollBar(true);
            return;
        }
    }
}

void ScrollViewListBase::OnClick_ScrollDn() {
    const float clip = GetClipAreaSize();
    const float size = static_cast<float>(GetItemSize());
    const float offset = originScrollViewLocalPos.y - ContentPosition().y;
    std::vector<float> rows;
    for (ScrollViewItemBase* row : GetVisibleItems())
        rows.push_back(row->object().localPosition().y - offset);
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // Walks from the lowest row up to the first that fits whole in the view. With the same sizes
    // the limit is -350, so of -330 and -380 it picks -330 and moves by 330. The chosen row stays
    // in view across the page turn.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it >= -(clip - size)) {
            Move(-*it);  // that row goes to the top place
            if (w::ScrollView* s = scrollView.TryGet())
                s->RestrictWithinBounds(true);
            UpdateScrollBar(true);
            return;
        }
    }
}

// Row effects --------------------------------------------------------------------------------

void ScrollViewListBase::StartAnimation() {
    if (!isStarted)
        return;
    StartScaleAnimation();
    StartDistanceAnimation();
}

void ScrollViewListBase::StartScaleAnimation() {
    if (!itemScaleAct)
        return;
    // A restart has to end the running routine first, or two of them would set the scales every
    // frame.
    StopScaleAnimation();
    if (itemList)
        doScaleAnimation = StartRoutine(DoScaleAnimation(this));
}

void ScrollViewListBase::StopScaleAnimation() {
    if (!itemScaleAct)
        return;
    StopRoutine(doScaleAnimation);
    doScaleAnimation = {};
}

void ScrollViewListBase::StartDistanceAnimation() {
    if (!itemDistanceAct)
        return;
    StopDistanceAnimation();
    if (itemList)
        doDistanceAnimation = StartRoutine(DoDistanceAnimation(this));
}

void ScrollViewListBase::StopDistanceAnimation() {
    if (!itemDistanceAct)
        return;
    StopRoutine(doDistanceAnimation);
    doDistanceAnimation = {};
}

engine::Routine ScrollViewListBase::DoScaleAnimation(engine::Ref<ScrollViewListBase> self) {
    while (self) {
        const bool vertical = self->IsVertical();
        for (ScrollViewItemBase* row : self->GetVisibleItems()) {
            const glm::vec3 at = row->GetScaleTarget().position();
            // Distance is measured from coordinate 0 of position(), not from the panel, so the
            // rows nearest 0 are scaled most.
            const float a = std::fabs(vertical ? at.y : at.x);
            const float limit = self->distLimit;
            float scale = self->scaleFactor;
            // With a limit of 2 and a scaleMax of 0.4, a distance of 1 gives t = 0.5 and a scale
            // of (0.4 * 0.25 + 1) = 1.1 times scaleFactor. scaleMax is thus the extra at distance
            // 0, not the final scale. The curve meets plain scaleFactor at the limit, and a limit
            // of 0 never enters the branch, so it never divides.
            if (a < limit) {
                const float t = (limit - a) / limit;  // an ease-in over the distance left
                scale = (self->scaleMax * t * t + 1) * self->scaleFactor;
            }
            row->SetScale(scale);
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine ScrollViewListBase::DoDistanceAnimation(engine::Ref<ScrollViewListBase> self) {
    engine::Object* centre = self->centerMark.TryGet();
    engine::Object* farthest = self->maxDistanceMark.TryGet();
    if (centre == nullptr || farthest == nullptr)
        co_return;
    // The marks are read once, before the loop; if they move, the effect must be restarted to
    // follow them.
    const float c = centre->position().x;
    const float span = std::fabs(c - farthest->position().x);
    if (span == 0)
        co_return;  // the marks must stand apart
    const float k = 1 / span;
    while (self) {
        for (ScrollViewItemBase* row : self->GetVisibleItems()) {
            const float x = row->object().position().x;
            // The share of the way to the far mark: with the marks at 0 and 4, a row at -1 moves
            // left at 0.25, and rows more than 4 away are held at 1.
            const float rate = std::min(std::fabs(x - c) * k, 1.0f);
            if (x < c)
                row->MoveVisualToLeft(rate);
            else
                row->MoveVisualToRight(rate);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace Tavik
