/*
 * Keeps a toast's text and end callback; calling the callback is left to subclasses.
 */
#include "ui/panels/ToastMessage.h"

#include <string>
#include <utility>

#include "engine/widgets/Label.h"

namespace Tavik {

void ToastMessage::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("lblMessage", lblMessage)("height", _height);
}

void ToastMessage::SetMessage(std::string_view message) {
    if (auto* label = lblMessage.TryGet())
        label->text = std::string(message);
}

void ToastMessage::Show(engine::Callback<> callback) {
    // A second `Show` replaces the callback of the first, which is then dropped uncalled.
    onEnded = std::move(callback);
    ended = false;
}

void ToastMessage::Stop() {
    onEnded = {};
}

}  // namespace Tavik
