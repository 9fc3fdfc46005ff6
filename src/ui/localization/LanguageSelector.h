#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Tavik {

/// A button for one language, for scenes that place one button per language: each click hands the
/// button's language code to the callback given to `Init`.
class LanguageSelector : public engine::Component {
public:
    /// Makes the widget toolkit's button on `button` call `onClick` on each click.
    using ClickBinder = std::function<void(engine::Object& button, engine::Callback<> onClick)>;

    /// The object of the toolkit button.
    engine::Ref<engine::Object> btn;
    /// The object of the button's label; its text is authored.
    engine::Ref<engine::Object> lbl;
    /// The row's language code.
    std::string language;
    engine::Callback<const std::string&> onClick;

    void Describe(engine::Fields& fields) override;

    /// Keeps `callback` and listens to the button's clicks. Call it once: each call adds another
    /// listener.
    void Init(engine::Callback<const std::string&> callback);
    const std::string& GetLanguage() const { return language; }

    /// The program connects the widget toolkit's buttons; until then no click arrives.
    static void SetClickBinder(ClickBinder binder);

private:
    void OnClick_Button();
};

}  // namespace Tavik
