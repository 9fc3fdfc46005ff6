/*
 * Runs the in-game item buttons: a shared base that swaps a use face and a cancel face, one kind
 * that offers a purchase when nothing is owned, and one that grants an item after a wait. Started
 * looks up the watched value, binds the buttons and draws the first state. Later changes of that
 * value reach UpdateState through OnValueChanged, and each kind overrides UpdateState for its own
 * look. A click only raises an event, so spending the item is left to the listeners.
 */
#include "game/screens/ingame/VWidgetUseItem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/reflection/InspectorAttributes.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/BindingDataType.h"
#include "game/data/GameData.h"
#include "game/screens/PanelType.h"
#include "game/screens/rewards/PanelItemBuy.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace {

// Accepts null, so optional faces can be passed unchecked, and touches the object only when its
// state really changes.
void Show(engine::Component* widget, bool shown) {
    if (widget && widget->object().activeSelf() != shown)
        widget->object().setActive(shown);
}

void ReportAction(AnalyticHelper::InGameActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, AnalyticHelper::Name(action));
}

}  // namespace

void VWidgetUseItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("itemType", type)("bindingDataType", bindingDataType)("btnDisabled", btnDisabled)("btnUse", btnUse)(
        "widBadge", widBadge)("btnCancel", btnCancel);
    Tavik::Inspector::Attach(fields, "bindingDataType", Tavik::PopupConstantsAttribute(typeid(BindingDataType)));
}

bool VWidgetUseItem::isEnabled() const {
    return btnUse && btnUse->isEnabled();
}

void VWidgetUseItem::setIsEnabled(bool enabled) {
    Show(btnDisabled.TryGet(), !enabled);
    if (btnUse)
        btnUse->setIsEnabled(enabled);
}

// The use face is shown first and UpdateState corrects it after: in WidgetUseItemN, firing the
// last item then hides it again in favour of the buy face.
void VWidgetUseItem::OnUsed() {
    Show(btnUse.TryGet(), true);
    Show(btnCancel.TryGet(), false);
    UpdateState();
}

bool VWidgetUseItem::isSelected() const {
    return btnCancel && btnCancel->object().activeSelf();
}

void VWidgetUseItem::Started() {
    data = nullptr;
    if (!bindingDataType.empty()) {
        data = GameData::instance().GetData(bindingDataType);
        if (data)
            data->AddListener({this, &VWidgetUseItem::OnValueChanged});
    }
    // Bound before the first UpdateState, since overrides of BindButtons also prepare state, such
    // as the timer's elapsed time.
    BindButtons();
    UpdateState();
}

void VWidgetUseItem::Destroyed() {
    Unwatch();
}

// Removes the listener by naming the same object and method that Started added. Clearing data
// makes a second call harmless, as when OnValueChanged has already let go before Destroyed runs.
void VWidgetUseItem::Unwatch() {
    if (data)
        data->RemoveListener({this, &VWidgetUseItem::OnValueChanged});
    data = nullptr;
}

void VWidgetUseItem::BindButtons() {
    if (btnUse)
        btnUse->onClick.Add({this, &VWidgetUseItem::OnClick_Use});
    if (btnCancel)
        btnCancel->onClick.Add({this, &VWidgetUseItem::OnClick_Cancel});
}

void VWidgetUseItem::OnValueChanged(const Tavik::DataValue&, const Tavik::DataValue&) {
    // A change that arrives during destruction drops the listener instead of redrawing faces that
    // are going away.
    if (object().IsBeingDestroyed()) {
        Unwatch();
        return;
    }
    UpdateState();
}

// Each click is reported, but a use only when an item is owned. WidgetUseItemN also calls this
// directly after a purchase.
void VWidgetUseItem::OnClick_Use() {
    const bool bomb = type == ProductItemType::bomb;
    ReportAction(bomb ? AnalyticHelper::InGameActions::click_bomb : AnalyticHelper::InGameActions::click_missile);
    if (!GameData::instance().HasItem(type))
        return;
    ReportAction(bomb ? AnalyticHelper::InGameActions::use_bomb : AnalyticHelper::InGameActions::use_missile);
    _onUse.Dispatch(type);
    // Without a cancel button the use face stays, since nothing could replace it.
    if (btnCancel) {
        Show(btnUse.TryGet(), false);
        Show(btnCancel.TryGet(), true);
    }
}

void VWidgetUseItem::OnClick_Cancel() {
    _onCancel.Dispatch(type);
    Show(btnUse.TryGet(), true);
    Show(btnCancel.TryGet(), false);
}

// --- Bought when none is owned ---------------------------------------------------------------------

void WidgetUseItemN::Describe(engine::Fields& fields) {
    VWidgetUseItem::Describe(fields);
    fields("btnBuy", btnBuy);
}

void WidgetUseItemN::BindButtons() {
    if (btnBuy)
        btnBuy->onClick.Add({this, &WidgetUseItemN::OnClick_Buy});
    VWidgetUseItem::BindButtons();
}

void WidgetUseItemN::UpdateState() {
    const bool owned = GameData::instance().HasItem(type);
    Show(btnUse.TryGet(), owned);
    Show(btnBuy.TryGet(), !owned);
}

// Opens the purchase panel if the screen allows the item now; a missing navigation or panel ends
// the attempt quietly.
void WidgetUseItemN::OnClick_Buy() {
    if (!canUse(type))
        return;
    Tavik::UINavigationController* navigation = Tavik::UINavigationController::instance();
    if (!navigation)
        return;
    Tavik::UIPanelController* panel = PanelType::PushIfShipped(*navigation, PanelType::ITEM_BUY);
    if (!panel)
        return;
    // The flag passed on closing is ignored. Ownership decides instead, so an item gained in any
    // way while the panel was open is used at once.
    panel->onClose.Add(engine::Callback<bool>(this,
                                              [this](bool) {
                                                  UpdateState();
                                                  if (GameData::instance().HasItem(type))
                                                      OnClick_Use();
                                              }),
                       true);
    if (auto* buy = dynamic_cast<PanelItemBuy*>(panel))
        buy->Init(ProductInfo(type, 0, 1, Money::NOT_AVAILABLE));
}

// --- Given again after a wait ------------------------------------------------------------------------

void WidgetUseItemT::Describe(engine::Fields& fields) {
    VWidgetUseItem::Describe(fields);
    fields("barTimer", barTimer)("duration", duration);
}

// Starts the wait from zero, before the first Frame can add to it.
void WidgetUseItemT::BindButtons() {
    VWidgetUseItem::BindButtons();
    elapsed = 0;
}

void WidgetUseItemT::UpdateState() {
    const bool owned = GameData::instance().HasItem(type);
    if (widBadge && widBadge->activeSelf() != owned)
        widBadge->setActive(owned);
    // The bar is filled here only for an owned item; during the wait Frame sets it.
    if (owned && barTimer)
        barTimer->setValue(1);
}

void WidgetUseItemT::OnValueChanged(const Tavik::DataValue& now, const Tavik::DataValue& before) {
    // Resets the wait while an item is owned, so that the next one is counted in full from the
    // moment the last is used.
    if (!object().IsBeingDestroyed() && GameData::instance().HasItem(type))
        elapsed = 0;
    VWidgetUseItem::OnValueChanged(now, before);
}

// Advances the wait only while no item is owned, and grants one when it is over.
void WidgetUseItemT::Frame() {
    GameData& player = GameData::instance();
    if (player.HasItem(type))
        return;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= duration) {
        // Time beyond the duration is dropped: a wait of 180 that reaches 180.02 starts again from
        // 0, not 0.02.
        elapsed = 0;
        if (!player.HasItem(type)) {
            AnalyticHelper::ReportBuy(ProductInfo(type, 0, 1, Money()), AnalyticHelper::BuyLocations::ingame);
            player.IncrItem(type, 1, false);
        }
    }
    if (barTimer)
        barTimer->setValue(duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f);
}
