#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {
class Button;
}

/// A button that opens the panel of type `panelType` when clicked. `onOpened` runs 0.1 s of game
/// time after the click unless that click's panel has closed by then; `onClosed` runs each time a
/// panel it opened closes.
class WidgetOpenPanel : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> btnOpen;
    std::string panelType;
    engine::Callback<> onOpened;
    engine::Callback<> onClosed;

    void Describe(engine::Fields& fields) override;

    bool isEnabled() const;
    void setIsEnabled(bool enabled);
    /// The same as a click.
    void Click() { OnClick_Open(); }
    /// Pushes the panel; when there is no such panel, neither callback runs.
    void OnClick_Open();

protected:
    void Created() override;
};
