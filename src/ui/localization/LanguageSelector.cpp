/*
 * Ties a button to a callback through a binder shared by every selector, which hides how the
 * toolkit reports clicks.
 */
#include "ui/localization/LanguageSelector.h"

#include <utility>

#include "engine/core/Object.h"

namespace Tavik {

namespace {

LanguageSelector::ClickBinder& BinderSlot() {
    static LanguageSelector::ClickBinder binder;
    return binder;
}

}  // namespace

void LanguageSelector::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("btn", btn)("lbl", lbl)("language", language);
}

void LanguageSelector::Init(engine::Callback<const std::string&> callback) {
    onClick = std::move(callback);
    // The binder must be set before Init: without one the callback is kept, but setting a binder
    // later does not connect this button.
    if (BinderSlot() && btn)
        BinderSlot()(*btn, {this, &LanguageSelector::OnClick_Button});
}

void LanguageSelector::SetClickBinder(ClickBinder binder) {
    BinderSlot() = std::move(binder);
}

void LanguageSelector::OnClick_Button() {
    onClick(language);
}

}  // namespace Tavik
