#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::widgets {
class Button;
class TextureWidget;
class Widget;
}  // namespace engine::widgets

/// One cell of the unit collection: shows a unit as locked, owned, selected or new, with its
/// thumbnail once it is owned. Tapping an owned unit that is not the selected one selects it.
class UnitItemCol : public engine::Component {
public:
    std::vector<engine::Ref<engine::widgets::TextureWidget>> texUnit;
    std::vector<engine::Ref<engine::widgets::Widget>> widNewMark;
    engine::Ref<engine::widgets::Widget> widLocked;
    engine::Ref<engine::widgets::Widget> widNormal;
    engine::Ref<engine::widgets::Widget> widSelected;
    engine::Ref<engine::widgets::Button> btnAction;

    void Describe(engine::Fields& fields) override;

    /// Shows `unitId`; `onChanged` runs after a tap selected it. The thumbnail is fetched again
    /// only when the unit changed, or when none was shown yet and the unit is owned.
    void Init(int unitId, engine::Callback<> onChanged);
    /// Shows the unit's state from the player's data.
    void UpdateState();
    /// Shows an owned unit's thumbnail.
    void UpdateTexture();
    /// Selects an owned unit that is not selected yet; a locked one's tap does nothing.
    void OnClick_Action();

    int unitId() const { return shownUnit; }
    bool isUnlocked() const { return unlocked; }
    bool isSelected() const { return selected; }
    bool isNew() const { return fresh; }
    bool hasTexture() const { return textured; }

protected:
    void Started() override;

private:
    int shownUnit = -1;
    bool unlocked = false;
    bool selected = false;
    bool fresh = false;
    bool textured = false;
    engine::Callback<> onChanged;
};
