#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "platform/OverlayView.h"

namespace engine::widgets {
class Button;
class Label;
class Widget;
}  // namespace engine::widgets

namespace platform::gameservice {

class LocalGameService;
class ServiceScreen;

/// Draws a screen of the local game service on the overlay: the leaderboards with the local
/// player's best scores ("Platform/Leaderboards"), the achievements with their progress
/// ("Platform/Achievements"), or the notice that the player signed in or out
/// ("Platform/PlayerNotice"). A screen closes by its close button or the back key; a notice takes
/// neither and closes itself after `noticeSeconds`, fading out over its last `fadeSeconds`.
class ServiceScreenView : public OverlayView {
public:
    engine::Ref<engine::widgets::Label> title;
    /// Who is signed in: `signedInText` with "{0}" for the name, or `signedOutText`.
    engine::Ref<engine::widgets::Label> player;
    std::string signedInText = "Signed in as {0}";
    std::string signedOutText = "Not signed in";
    engine::Ref<engine::widgets::Button> closeButton;
    /// The list: a copy of `rowTemplate` per entry goes under `rows`; `empty` shows when there is
    /// no entry. Dragging on `viewport`, a raycast widget under a clipping panel, scrolls a list
    /// longer than the viewport.
    engine::Ref<engine::Object> rows;
    engine::Template rowTemplate;
    engine::Ref<engine::Object> empty;
    engine::Ref<engine::widgets::Widget> viewport;
    /// A notice's life on screen, in real seconds; 0 for a screen, which stays until closed.
    float noticeSeconds = 0;
    float fadeSeconds = 0.3f;

    void Describe(engine::Fields& fields) override;

    /// Has every screen and notice of `service` from now on drawn by a view of its kind. A screen
    /// whose view cannot be made is logged and closed.
    static void Connect(LocalGameService& service);
    /// A view of the screen's kind, showing it.
    static ServiceScreenView& Open(const std::shared_ptr<ServiceScreen>& screen);
    static const char* TemplateFor(const ServiceScreen& screen);

    /// Shows `screen`; a view shows one screen for its life.
    void Show(std::shared_ptr<ServiceScreen> screen);
    const std::shared_ptr<ServiceScreen>& screen() const { return shown; }

protected:
    bool IsShowing() const override;
    void CloseModel() override;
    void LateFrame() override;

private:
    void ListEntries();
    void Scroll(glm::vec2 delta);

    std::shared_ptr<ServiceScreen> shown;
    double openedAt = 0;
    float rowsTop = 0;
    float scrolled = 0;
};

}  // namespace platform::gameservice
