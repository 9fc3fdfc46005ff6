/*
 * Shows a service screen by opening the overlay template for its kind and filling in its widgets.
 * Connect makes this the service's viewer; from there Open creates the view and Show fills it
 * once, so scores reported later do not appear in it. The close button and the notice timer only
 * mark the shared screen closed, which IsShowing then reports. Widgets are fetched with TryGet and
 * skipped when absent, so a template may leave parts out.
 */
#include "platform/gameservice/ServiceScreenView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"
#include "platform/gameservice/LocalGameService.h"

namespace platform::gameservice {

void ServiceScreenView::Describe(engine::Fields& fields) {
    OverlayView::Describe(fields);
    fields("title", title)("player", player)("signedInText", signedInText)("signedOutText", signedOutText);
    fields("closeButton", closeButton)("rows", rows)("rowTemplate", rowTemplate)("empty", empty);
    fields("viewport", viewport)("noticeSeconds", noticeSeconds)("fadeSeconds", fadeSeconds);
}

void ServiceScreenView::Connect(LocalGameService& service) {
    service.SetViewer([](const std::shared_ptr<ServiceScreen>& screen) {
        try {
            Open(screen);
        } catch (const std::exception& error) {
            engine::Log::Error("[LocalGameService] cannot show {}: {}", TemplateFor(*screen), error.what());
            // Without a view nothing would be left to close the screen, and the service would go
            // on reporting it as open.
            screen->Close();
        }
    });
}

const char* ServiceScreenView::TemplateFor(const ServiceScreen& screen) {
    switch (screen.kind()) {
        case ServiceScreen::Kind::Leaderboards: return "Platform/Leaderboards";
        case ServiceScreen::Kind::Achievements: return "Platform/Achievements";
        case ServiceScreen::Kind::SignedIn:
        case ServiceScreen::Kind::SignedOut: return "Platform/PlayerNotice";
    }
    // Every kind returns from the switch, so only a value outside the enum gets here.
    return "Platform/Leaderboards";
}

ServiceScreenView& ServiceScreenView::Open(const std::shared_ptr<ServiceScreen>& screen) {
    ServiceScreenView& view = OverlayView::Open<ServiceScreenView>(TemplateFor(*screen));
    view.Show(screen);
    return view;
}

void ServiceScreenView::Show(std::shared_ptr<ServiceScreen> screen) {
    shown = std::move(screen);
    if (!shown)
        return;
    openedAt = engine::Time::realtimeSinceStartup();
    // This can only turn the back key off: a notice never takes it, and a view that already had it
    // off keeps it off.
    backCloses = backCloses && !shown->isNotice();
    if (auto* label = title.TryGet())
        label->text = shown->title();
    if (auto* label = player.TryGet())
        label->text = shown->player().empty() ? signedOutText : engine::Format(signedInText, shown->player());
    if (auto* button = closeButton.TryGet())
        button->onClick.Add(engine::Callback<>(this, &ServiceScreenView::CloseModel));
    if (auto* area = viewport.TryGet())
        engine::widgets::EventListener::For(area->object())
            .onDrag.Add(engine::Callback<glm::vec2>(this, &ServiceScreenView::Scroll));
    // Remembers where the list rests unscrolled; Scroll places it relative to this height.
    if (engine::Object* list = rows.TryGet())
        rowsTop = list->localPosition().y;
    ListEntries();
}

// Moves the list by a drag, converted from pixels to layout units. Ten rows of 80 in a viewport
// 500 high give a length of 800 and a room of 300, so the offset stays within 0 to 300. A list
// that fits has no room and does not move.
void ServiceScreenView::Scroll(glm::vec2 delta) {
    engine::Object* list = rows.TryGet();
    const auto* area = viewport.TryGet();
    const auto* grid = list ? list->GetComponent<engine::widgets::Grid>() : nullptr;
    if (!area || !grid)
        return;
    const auto* root = engine::widgets::Root::For(object());
    const float units = delta.y / (root ? root->pixelScale() : 1.0f);
    // From the first row at the top to the last row at the bottom of the viewport.
    const float length = static_cast<float>(list->childCount()) * grid->cellSize.y;
    const float room = std::max(0.0f, length - area->height());
    scrolled = std::clamp(scrolled + units, 0.0f, room);
    glm::vec3 at = list->localPosition();
    // Set from the resting height plus the clamped offset, not added to the current position, so
    // drags past an end do not build up.
    at.y = rowsTop + scrolled;
    list->setLocalPosition(at);
}

void ServiceScreenView::ListEntries() {
    engine::Object* list = rows.TryGet();
    if (engine::Object* none = empty.TryGet())
        none->setActive(shown->entries().empty());
    if (!list || rowTemplate.empty())
        return;
    for (const ScreenEntry& entry : shown->entries()) {
        engine::Object& row = AddCopy(rowTemplate, *list);
        row.setName(entry.name);
        auto* parts = row.GetComponent<OverlayRow>();
        // A row without an OverlayRow keeps its name and its place in the list but is not filled
        // in.
        if (!parts)
            continue;
        if (auto* label = parts->name.TryGet())
            label->text = entry.name;
        if (auto* label = parts->detail.TryGet())
            label->text = entry.detail;
        if (auto* label = parts->value.TryGet())
            label->text = entry.value;
        // Scores carry a progress of -1, which the clamp turns into an empty bar.
        if (auto* bar = parts->bar.TryGet())
            bar->setValue(static_cast<float>(std::clamp(entry.progress, 0.0, 1.0)));
        if (engine::Object* mark = parts->mark.TryGet())
            mark->setActive(entry.done);
    }
    // Laid out once, after all rows have been added.
    if (auto* grid = list->GetComponent<engine::widgets::Grid>())
        grid->Reposition();
}

bool ServiceScreenView::IsShowing() const {
    return shown && shown->isOpen();
}

void ServiceScreenView::CloseModel() {
    if (shown)
        shown->Close();
}

// Fades and closes a view whose noticeSeconds is above zero. With noticeSeconds 3 and fadeSeconds
// 0.5, an age of 2.75 leaves 0.25 and an alpha of 0.5, and at 3 the screen closes. A fadeSeconds
// of zero keeps it opaque until then.
void ServiceScreenView::LateFrame() {
    if (IsShowing() && noticeSeconds > 0) {
        const double age = engine::Time::realtimeSinceStartup() - openedAt;
        const double left = noticeSeconds - age;
        if (auto* p = panel())
            p->setAlpha(static_cast<float>(std::clamp(fadeSeconds > 0 ? left / fadeSeconds : 1.0, 0.0, 1.0)));
        if (left <= 0)
            shown->Close();
    }
    OverlayView::LateFrame();
}

}  // namespace platform::gameservice
