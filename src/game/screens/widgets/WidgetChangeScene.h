#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {
class Button;
}

/// A button that changes to the scene of key `sceneType` (a key of the scene table) when clicked.
class WidgetChangeScene : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> btnChange;
    std::string sceneType;

    void Describe(engine::Fields& fields) override;

    bool isEnabled() const;
    void setIsEnabled(bool enabled);
    /// The same as a click.
    void Click() { OnClick_Change(); }
    void OnClick_Change();

protected:
    void Created() override;
};
