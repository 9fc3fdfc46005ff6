/*
 * Works out which milestone prizes are due and pays them one tap at a time. UpdateState is the
 * centre: it compares the subclass's progress with its milestone table and claimed list, fills the
 * id lists and shows one of three states. OnClick_Open acts on those stored results instead of
 * recomputing them, so they must be refreshed after a claim. The subclasses supply the numbers,
 * tables, panels and the waiting text.
 */
#include "game/screens/widgets/WidgetChest.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/Constants.h"
#include "game/data/GameData.h"
#include "game/screens/PanelType.h"
#include "game/screens/rewards/PanelRewardChest.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "ui/panels/UINavigationController.h"

namespace {

// Skips the call when the object already has the wanted state, so a refresh that changes nothing
// switches nothing.
void SetShown(engine::Object* object, bool on) {
    if (object && object->activeSelf() != on)
        object->setActive(on);
}

}  // namespace

void VWidgetChest::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("btnOpen", btnOpen)("widNormal", widNormal)("widReady", widReady)("widLocked", widLocked);
}

// Calls the subclass overrides through UpdateState, which works here because this hook runs on the
// finished object, not in the base constructor.
void VWidgetChest::Created() {
    UpdateState();
}

// The flag keeps a second call from adding a second handler, which would run a claim twice for one
// tap. A call without a button leaves it unset, so a later call can still bind.
void VWidgetChest::Init() {
    if (bound || !btnOpen)
        return;
    bound = true;
    btnOpen->onClick.Add({this, &VWidgetChest::OnClick_Open});
}

// With milestones 5, 10 and 20, progress 12 and 5 claimed, the reached ones are 5 and 10, the next
// is 20 and 10 is due, so the chest is ready. Once 10 is claimed too it waits for 20. At progress
// 20 with everything claimed, no next milestone is left and it shows as locked.
void VWidgetChest::UpdateState() {
    target = Progress();
    availableRewardIds.clear();
    nextRewardId = 0;
    for (int milestone : Targets()) {
        if (milestone <= target) {
            availableRewardIds.push_back(milestone);
        } else if (nextRewardId == 0) {
            // Zero means that none was found yet, so the first match in table order stays; it is
            // the nearest one when the table ascends.
            nextRewardId = milestone;
        }
    }
    const std::vector<int>& claimed = Claimed();
    rewardIds.clear();
    for (int id : availableRewardIds)
        if (std::find(claimed.begin(), claimed.end(), id) == claimed.end())
            rewardIds.push_back(id);

    const bool ready = !rewardIds.empty();
    const bool waiting = !ready && nextRewardId != 0;
    SetShown(widReady.TryGet(), ready);
    SetShown(widNormal.TryGet(), waiting);
    SetShown(widLocked.TryGet(), !ready && !waiting);
    if (waiting)
        ShowWaiting();
}

void VWidgetChest::OnClick_Open() {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION,
                                       AnalyticHelper::Name(AnalyticHelper::TitleActions::shop));
    Tavik::UINavigationController* navigation = Tavik::UINavigationController::instance();
    if (!navigation)
        return;
    if (!rewardIds.empty()) {
        // The list keeps table order, so the last entry is the highest milestone when the table
        // ascends. Lower ones stay due for later taps.
        const int id = rewardIds.back();
        const auto prize = Rewards().find(id);
        Claim(id);
        Tavik::UIPanelController* panel = navigation->PushPanel(ClaimPanelType());
        if (!panel) {
            // The claim is stored; the prize must not be lost with the panel.
            if (prize != Rewards().end())
                GameData::instance().IncrItem(prize->second.type, prize->second.amount, false);
            UpdateState();
            return;
        }
        // The id lists still hold the claimed milestone until this refresh runs.
        panel->onClose.Add({this, [this](bool) { UpdateState(); }}, true);
        if (auto* chest = dynamic_cast<VPanelRewardChest*>(panel); chest && prize != Rewards().end())
            chest->Init(prize->second);
        return;
    }
    // Nothing is due here. A next milestone means the chest is waiting; without one it is locked
    // and the tap opens no panel.
    if (nextRewardId != 0)
        if (auto* notReady = dynamic_cast<VPanelNotEnough*>(navigation->PushPanel(NotReadyPanelType())))
            notReady->Init(Missing());
}

// --- Cleared levels -------------------------------------------------------------------------------

void WidgetChestLevel::Describe(engine::Fields& fields) {
    VWidgetChest::Describe(fields);
    fields("lblLevel", lblLevel);
}

int WidgetChestLevel::Progress() const {
    return GameData::instance().GetLastClearedLevel();
}
const std::vector<int>& WidgetChestLevel::Targets() const {
    return Constants::CLEAR_REWARD_TARGETS;
}
const std::map<int, ChestProduct>& WidgetChestLevel::Rewards() const {
    return Constants::CLEAR_REWARDS;
}
const std::vector<int>& WidgetChestLevel::Claimed() const {
    return GameData::instance().claimedRewardLevel();
}
void WidgetChestLevel::Claim(int id) {
    GameData::instance().ClaimRewardLevel(id);
}
std::string_view WidgetChestLevel::ClaimPanelType() const {
    return PanelType::REWARD_LEVEL_CLAIM;
}
std::string_view WidgetChestLevel::NotReadyPanelType() const {
    return PanelType::REWARD_LEVEL_NO;
}

// Runs only in the waiting state, so nextRewardId is a real milestone.
void WidgetChestLevel::ShowWaiting() {
    if (lblLevel)
        lblLevel->text = engine::Format("at Level {0}", nextRewardId);
}

// --- Collected stars ------------------------------------------------------------------------------

void WidgetChestStar::Describe(engine::Fields& fields) {
    VWidgetChest::Describe(fields);
    fields("barProgress", barProgress)("lblProgress", lblProgress);
}

int WidgetChestStar::Progress() const {
    return GameData::instance().GetStar();
}
const std::vector<int>& WidgetChestStar::Targets() const {
    return Constants::STAR_REWARD_TARGETS;
}
const std::map<int, ChestProduct>& WidgetChestStar::Rewards() const {
    return Constants::STAR_REWARDS;
}
const std::vector<int>& WidgetChestStar::Claimed() const {
    return GameData::instance().claimedRewardStar();
}
void WidgetChestStar::Claim(int id) {
    GameData::instance().ClaimRewardStar(id);
}
std::string_view WidgetChestStar::ClaimPanelType() const {
    return PanelType::REWARD_STAR_CLAIM;
}
std::string_view WidgetChestStar::NotReadyPanelType() const {
    return PanelType::REWARD_STAR_NO;
}

void WidgetChestStar::ShowWaiting() {
    // The casts avoid integer division, which would give 0 until the goal: 7 of 20 stars fills
    // 0.35 of the bar. The divisor is not zero, because the waiting state requires a next
    // milestone.
    if (barProgress)
        barProgress->setValue(std::clamp(static_cast<float>(target) / static_cast<float>(nextRewardId), 0.0f, 1.0f));
    if (lblProgress)
        lblProgress->text = engine::Format("{0}/{1}", target, nextRewardId);
}
