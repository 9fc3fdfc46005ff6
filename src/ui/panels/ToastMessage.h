#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {
class Label;
}

namespace Tavik {

/// Base of every toast: a short message over the scene's panels. A plain toast never ends by
/// itself; it stays until its scene goes. The navigation controller shows toasts and removes each
/// when it calls the end callback given to `Show`.
class ToastMessage : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> lblMessage;

    void Describe(engine::Fields& fields) override;

    /// The vertical room the toast takes in the stack of toasts.
    float height() const { return _height; }
    bool isEnded() const { return ended; }

    /// The label's text becomes `message`.
    virtual void SetMessage(std::string_view message);
    /// Stores the end callback; a subclass calls it when the toast is over.
    virtual void Show(engine::Callback<> onEnded = {});
    /// Forgets the end callback, so the toast never ends.
    virtual void Stop();

protected:
    float _height = 100;
    bool ended = false;
    engine::Callback<> onEnded;
};

}  // namespace Tavik
