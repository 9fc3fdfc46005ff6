#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "platform/OverlayView.h"

namespace engine::widgets {
class Button;
class Label;
class ProgressBar;
class Widget;
}  // namespace engine::widgets

namespace platform::ads {

class AdCard;
class LocalAdNetwork;

/// Draws one card of the local ad network on the overlay: the banner strip, the interstitial, the
/// rewarded video with its countdown, or the mediation test view with a row per adapter. Each kind
/// has a template of its own ("Platform/AdBanner", "Platform/AdInterstitial",
/// "Platform/AdRewardedVideo", "Platform/AdTestSuite"); the parts a template lacks are left alone.
///
/// The close button and the back key close the card; a banner takes neither. The view follows the
/// card each frame and leaves once the card has closed, also when the network closed it.
class AdCardView : public OverlayView {
public:
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> adUnit;
    engine::Ref<engine::widgets::Button> closeButton;
    /// A video's countdown: the status line, and a bar that fills as the video plays.
    engine::Ref<engine::widgets::Label> status;
    engine::Ref<engine::widgets::ProgressBar> progress;
    /// "{0}" is the whole seconds left.
    std::string countingText = "Reward in {0} s";
    std::string earnedText = "Reward earned";
    /// A banner's strip, moved to the top edge for a banner placed there.
    engine::Ref<engine::widgets::Widget> strip;
    /// The test view's list: a copy of `rowTemplate` per adapter goes under `rows`.
    engine::Ref<engine::Object> rows;
    engine::Template rowTemplate;
    std::string readyText = "Ready";
    std::string notReadyText = "Not ready";
    engine::Color readyColor{0.35f, 0.75f, 0.4f, 1};
    engine::Color notReadyColor{0.62f, 0.64f, 0.7f, 1};

    void Describe(engine::Fields& fields) override;

    /// Has every card the network opens from now on drawn by a view of its kind. A card whose
    /// view cannot be made is logged and closed, so that its caller still gets an answer.
    static void Connect(LocalAdNetwork& network);
    /// A view of the card's kind, showing it.
    static AdCardView& Open(const std::shared_ptr<AdCard>& card);
    /// The template of a card kind's view.
    static const char* TemplateFor(const AdCard& card);

    /// Shows `card`; a view shows one card for its life.
    void Show(std::shared_ptr<AdCard> card);
    const std::shared_ptr<AdCard>& card() const { return shown; }

protected:
    bool IsShowing() const override;
    void CloseModel() override;
    void LateFrame() override;

private:
    void Refresh();
    void ListAdapters();
    void PlaceStrip();

    std::shared_ptr<AdCard> shown;
};

}  // namespace platform::ads
