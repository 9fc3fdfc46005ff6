/*
 * Draws ad cards on the overlay and carries the player's close back to the card. `Connect` gives
 * the network a viewer that calls `Open` for a card; `Open` picks the template by kind, and `Show`
 * fills in the parts that stay the same. After that `LateFrame` reads the card again through
 * `Refresh` while it is open. Closing goes the other way: `CloseModel` closes only the card, and
 * `IsShowing` then turns false. The view shares ownership of the card, so it can still read it
 * after the network has let go.
 */
#include "platform/ads/AdCardView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/LocalAdNetwork.h"

namespace platform::ads {

void AdCardView::Describe(engine::Fields& fields) {
    OverlayView::Describe(fields);
    fields("title", title)("adUnit", adUnit)("closeButton", closeButton)("status", status)("progress", progress);
    fields("countingText", countingText)("earnedText", earnedText)("strip", strip)("rows", rows);
    fields("rowTemplate", rowTemplate)("readyText", readyText)("notReadyText", notReadyText);
    fields("readyColor", readyColor)("notReadyColor", notReadyColor);
}

void AdCardView::Connect(LocalAdNetwork& network) {
    network.SetViewer([](const std::shared_ptr<AdCard>& card) {
        try {
            Open(card);
        } catch (const std::exception& error) {
            engine::Log::Error("[LocalAdNetwork] cannot show the {} card: {}", TemplateFor(*card), error.what());
            // For a banner this only marks the card closed, so the banner's next `Show` tries to
            // make a view again.
            card->Close();
        }
    });
}

const char* AdCardView::TemplateFor(const AdCard& card) {
    switch (card.kind()) {
        case CardKind::Banner: return "Platform/AdBanner";
        case CardKind::Interstitial: return "Platform/AdInterstitial";
        case CardKind::RewardedVideo: return "Platform/AdRewardedVideo";
        case CardKind::TestSuite: return "Platform/AdTestSuite";
    }
    // Reached only by a value outside the enum; the four kinds return above.
    return "Platform/AdInterstitial";
}

AdCardView& AdCardView::Open(const std::shared_ptr<AdCard>& card) {
    AdCardView& view = OverlayView::Open<AdCardView>(TemplateFor(*card));
    view.Show(card);
    return view;
}

void AdCardView::Show(std::shared_ptr<AdCard> card) {
    shown = std::move(card);
    if (!shown)
        return;
    // This can only turn the back key off: a template that already has it off keeps it off for the
    // other kinds too.
    backCloses = backCloses && shown->kind() != CardKind::Banner;
    if (auto* label = title.TryGet())
        label->text = shown->title();
    if (auto* label = adUnit.TryGet())
        label->text = shown->adUnit();
    if (auto* button = closeButton.TryGet())
        button->onClick.Add(engine::Callback<>(this, &AdCardView::CloseModel));
    PlaceStrip();
    ListAdapters();
    Refresh();
}

void AdCardView::PlaceStrip() {
    engine::widgets::Widget* widget = strip.TryGet();
    if (!widget || shown->position() != BannerPosition::Top)
        return;
    // Authored standing on the screen's bottom edge; a banner at the top hangs from the top edge.
    widget->anchors.bottom = {};
    widget->anchors.top = {engine::widgets::AnchorTarget::Screen, 1, 0};
    widget->ApplyAnchors(true);
}

void AdCardView::ListAdapters() {
    engine::Object* list = rows.TryGet();
    if (!list || rowTemplate.empty())
        return;
    // Cards other than the test suite list no adapters, so the loop adds nothing for them.
    for (const AdapterStatus& adapter : shown->adapters()) {
        engine::Object& row = AddCopy(rowTemplate, *list);
        row.setName(adapter.name);
        auto* parts = row.GetComponent<OverlayRow>();
        // A row without an `OverlayRow` keeps its object name but is otherwise left as the
        // template made it.
        if (!parts)
            continue;
        const bool ready = adapter.state == AdapterState::Ready;
        if (auto* label = parts->name.TryGet())
            label->text = adapter.name;
        if (auto* label = parts->detail.TryGet())
            label->text = adapter.description;
        if (auto* label = parts->value.TryGet())
            label->text = ready ? readyText : notReadyText;
        if (auto* badge = parts->badge.TryGet())
            badge->color = ready ? readyColor : notReadyColor;
    }
    if (auto* grid = list->GetComponent<engine::widgets::Grid>())
        grid->Reposition();
}

// Needs `shown` to be set. With 1.5 s left of a 5 s video the bar stands at 1 - 1.5 / 5 = 0.7 and
// the text counts 2 s.
void AdCardView::Refresh() {
    if (shown->kind() != CardKind::RewardedVideo)
        return;
    if (auto* bar = progress.TryGet()) {
        const double length = shown->duration();
        // A length of zero counts as fully played, which also avoids dividing by it.
        const double played = shown->rewardEarned() || length <= 0 ? 1.0 : 1.0 - shown->secondsLeft() / length;
        bar->setValue(static_cast<float>(std::clamp(played, 0.0, 1.0)));
    }
    if (auto* label = status.TryGet())
        label->text = shown->rewardEarned() ? earnedText : engine::Format(countingText, shown->countdown());
}

bool AdCardView::IsShowing() const {
    return shown && shown->isOpen();
}

void AdCardView::CloseModel() {
    if (shown)
        shown->Close();
}

void AdCardView::LateFrame() {
    // The check also covers a view that has no card yet, which `Refresh` would dereference.
    if (IsShowing())
        Refresh();
    OverlayView::LateFrame();
}

}  // namespace platform::ads
