#pragma once

#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {
class Label;
class Panel;
class ProgressBar;
class SpriteWidget;
}  // namespace engine::widgets

namespace platform {

/// Base of the views that the local stand-ins of the device's services draw over the game: the ad
/// cards and the game service's screens. Views are copies of templates put on the overlay, a
/// widget root kept across scene loads on a layer of its own, whose camera draws after the game's
/// interface, so that a view covers whatever the game shows and takes the touches that land on it.
///
/// A view shows one model (a card, a screen) and leaves the screen in the late frame after that
/// model has closed, whoever closed it. The back key closes the model of the topmost view that
/// takes it (`backCloses`), and only that one; the view's panel depth decides which is on top. A
/// press that closes a view is taken from the input, so the game's own back handling never sees it.
class OverlayView : public engine::Component {
public:
    /// Whether the back key closes what this view shows.
    bool backCloses = true;

    void Describe(engine::Fields& fields) override;

    /// The overlay, made from the template "Platform/Overlay" on first use.
    static engine::Object& Overlay();
    /// Puts a copy of the view template at `path` on the overlay and answers its view. Throws
    /// `engine::ContentError` when the template is missing, faulty, or has no view of type T.
    template <class T>
    static T& Open(std::string_view path) {
        engine::Object& copy = Put(path);
        if (T* view = copy.GetComponent<T>())
            return *view;
        Discard(copy);
        throw engine::ContentError(std::string(path) + ": the template has no view of this kind");
    }

    /// The panel that draws the view, on its own object; null when the template gave it none.
    engine::widgets::Panel* panel() const;
    /// Whether no other view that the back key closes is drawn above this one.
    bool IsTopmost() const;

protected:
    /// Whether the model is still open; once it is not, the view removes itself.
    virtual bool IsShowing() const = 0;
    /// Closes the model, as its close button does.
    virtual void CloseModel() = 0;

    /// Copies a row template under `parent`, on the overlay's layer.
    engine::Object& AddCopy(const engine::Template& row, engine::Object& parent);

    void Enabled() override;
    void Disabled() override;
    /// Removes the view once its model has closed; a subclass that overrides it calls it last.
    void LateFrame() override;

private:
    static engine::Object& Put(std::string_view path);
    static void Discard(engine::Object& copy);
    void Back();

    bool listening = false;
    bool leaving = false;
};

/// One line of a view's list (an adapter, a leaderboard, an achievement). Each part is optional:
/// the view fills in those its row template has.
class OverlayRow : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Label> detail;
    engine::Ref<engine::widgets::Label> value;
    /// A bar for progress from 0 to 1.
    engine::Ref<engine::widgets::ProgressBar> bar;
    /// A badge behind `value`, tinted by the view (ready or not, unlocked or not).
    engine::Ref<engine::widgets::SpriteWidget> badge;
    /// Shown only for a finished entry (an unlocked achievement).
    engine::Ref<engine::Object> mark;

    void Describe(engine::Fields& fields) override;
};

}  // namespace platform
