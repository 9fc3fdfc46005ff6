/*
 * Draws one cell of a unit row from the player's data and turns a tap into a selection. Init
 * stores the id and the callback, then UpdateState derives the flags, and UpdateTexture comes last
 * because it reads the unlocked flag. A tap stores the new selection in GameData and then runs the
 * callback; the cell does not refresh itself, so redrawing is up to whoever supplied it.
 */
#include "game/screens/widgets/UnitItemCol.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "game/data/GameData.h"

namespace {
void Show(const engine::Ref<engine::widgets::Widget>& widget, bool shown) {
    if (engine::widgets::Widget* w = widget.TryGet())
        Tavik::SceneObjectExtension::ToggleActive(w->object(), shown);
}
}  // namespace

void UnitItemCol::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("texUnit", texUnit)("widNewMark", widNewMark)("widLocked", widLocked)("widNormal", widNormal);
    fields("widSelected", widSelected)("btnAction", btnAction);
}

void UnitItemCol::Started() {
    if (engine::widgets::Button* button = btnAction.TryGet())
        button->onClick.Add(engine::Callback<>(this, &UnitItemCol::OnClick_Action));
}

void UnitItemCol::Init(int id, engine::Callback<> changed) {
    const int previous = shownUnit;
    shownUnit = id;
    onChanged = std::move(changed);
    UpdateState();
    // A recycled cell that gets the same id back keeps its thumbnail. Without one, the same id
    // still retries once the unit is unlocked.
    const bool other = previous != id;
    if ((textured && other) || (!textured && (other || unlocked)))
        UpdateTexture();
}

// Switches everything off first, so each state below turns on just its own widgets and nothing
// stays lit from the unit shown before.
void UnitItemCol::UpdateState() {
    for (const auto& mark : widNewMark)
        Show(mark, false);
    Show(widLocked, false);
    Show(widNormal, false);
    Show(widSelected, false);
    engine::widgets::Button* button = btnAction.TryGet();
    if (button != nullptr)
        button->setIsEnabled(false);
    GameData& data = GameData::instance();
    unlocked = data.IsUnlockedUnit(shownUnit);
    if (!unlocked) {
        Show(widLocked, true);
        if (button != nullptr)
            button->setIsEnabled(true);
        return;
    }
    const std::vector<int>& newUnits = data.GetNewUnits();
    fresh = std::find(newUnits.begin(), newUnits.end(), shownUnit) != newUnits.end();
    if (fresh)
        for (const auto& mark : widNewMark)
            Show(mark, true);
    selected = shownUnit == data.GetSelectedUnit();
    if (selected) {
        Show(widSelected, true);
        return;
    }
    Show(widNormal, true);
    if (button != nullptr)
        button->setIsEnabled(true);
}

void UnitItemCol::UpdateTexture() {
    if (!unlocked)
        return;
    const engine::gfx::Sprite* thumbnail = GameData::GetUnitThumbnail(shownUnit);
    for (const auto& ref : texUnit) {
        engine::widgets::TextureWidget* texture = ref.TryGet();
        if (texture == nullptr)
            continue;
        if (thumbnail == nullptr) {
            texture->setTexture(nullptr);
            continue;
        }
        texture->setTexture(thumbnail->texture);
        const glm::vec4 uv = thumbnail->uv();
        // The sprite gives two corners while uvRect takes an origin and a size: (0.25, 0.5, 0.75,
        // 1.0) becomes (0.25, 0.5, 0.5, 0.5).
        texture->uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
    }
    textured = true;
}

void UnitItemCol::OnClick_Action() {
    if (!unlocked || selected)
        return;
    // A selected cell has its button off, as in UpdateState.
    if (engine::widgets::Button* button = btnAction.TryGet())
        button->setIsEnabled(false);
    GameData::instance().SetSelectedUnit(shownUnit);
    if (onChanged)
        onChanged();
}
