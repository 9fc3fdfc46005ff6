#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"
#include "storage/binding/PropertyData.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class ProgressBar;
}  // namespace engine::widgets

/// The in-game button of one item (the bomb or the missile). Choosing it raises `onUse`, after which
/// its cancel face replaces its use face until the item is fired (`OnUsed`) or cancelled. The
/// in-game screen decides whether a choice is taken; the button only asks `canUse` before a purchase.
class VWidgetUseItem : public engine::Component {
public:
    /// Content names it "itemType", since "type" names the component.
    ProductItemType type = ProductItemType::bomb;
    /// The player-state value to watch (the owned count of the item); empty watches nothing.
    std::string bindingDataType;
    /// Shown over the button while it is disabled; may be absent.
    engine::Ref<engine::widgets::Button> btnDisabled;
    engine::Ref<engine::widgets::Button> btnUse;
    /// Shown while an item is owned.
    engine::Ref<engine::Object> widBadge;
    /// Shown in place of `btnUse` while the item is chosen; may be absent.
    engine::Ref<engine::widgets::Button> btnCancel;
    /// Whether the item may be used now; the in-game screen sets it.
    std::function<bool(ProductItemType)> canUse = [](ProductItemType) { return true; };

    void Describe(engine::Fields& fields) override;

    engine::Relay<ProductItemType>& onUse() { return _onUse; }
    engine::Relay<ProductItemType>& onCancel() { return _onCancel; }

    /// Whether `btnUse` takes clicks.
    virtual bool isEnabled() const;
    /// Shows `btnDisabled` while disabled, and enables or disables `btnUse`.
    virtual void setIsEnabled(bool enabled);
    void Init(std::function<bool(ProductItemType)> canUseItem) { canUse = std::move(canUseItem); }
    /// Redraws the button from the owned count.
    virtual void UpdateState() {}
    /// The item was fired: the use face comes back.
    virtual void OnUsed();
    /// Whether the cancel face is shown (the item is chosen).
    bool isSelected() const;

    /// Reports the click; with an item owned reports its use, raises `onUse` and shows the cancel
    /// face.
    void OnClick_Use();
    /// Raises `onCancel` and shows the use face again.
    void OnClick_Cancel();

protected:
    void Started() override;
    void Destroyed() override;

    /// Binds the buttons of the kind.
    virtual void BindButtons();
    /// The watched value changed.
    virtual void OnValueChanged(const Tavik::DataValue& now, const Tavik::DataValue& before);
    void Unwatch();

    std::shared_ptr<Tavik::IDataProvider> data;

private:
    engine::Relay<ProductItemType> _onUse;
    engine::Relay<ProductItemType> _onCancel;
};

/// The button of an item that is bought when none is owned: its buy face opens the purchase panel,
/// and an item bought there is used at once.
class WidgetUseItemN : public VWidgetUseItem {
public:
    engine::Ref<engine::widgets::Button> btnBuy;

    void Describe(engine::Fields& fields) override;
    /// The use face while an item is owned, else the buy face.
    void UpdateState() override;
    /// Nothing unless `canUse`; else opens "item_buy" for one item of the button's kind.
    void OnClick_Buy();

protected:
    void BindButtons() override;
};

/// The button of an item that is given again after a wait: while none is owned a bar fills for
/// `duration` seconds of play, then one item is granted.
class WidgetUseItemT : public VWidgetUseItem {
public:
    engine::Ref<engine::widgets::ProgressBar> barTimer;
    float duration = 180;

    void Describe(engine::Fields& fields) override;
    /// The badge and a full bar while an item is owned; no badge otherwise.
    void UpdateState() override;
    float elapsedTime() const { return elapsed; }

protected:
    void BindButtons() override;
    void OnValueChanged(const Tavik::DataValue& now, const Tavik::DataValue& before) override;
    void Frame() override;

private:
    float elapsed = 0;
};
