/*
 * Shows a level's missions until the button, a touch that falls through, the back action or the
 * optional timer closes the panel, all by way of OnClick_Close.
 */
#include "game/screens/ingame/PanelStageStart.h"

#include "engine/widgets/Button.h"
#include "foundation/task/TaskUtil.h"
#include "game/screens/widgets/WidgetMission.h"

void PanelStageStart::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("autoClose", autoClose)("closeDuration", closeDuration)("btnClose", btnClose)("widMission", widMission);
}

void PanelStageStart::Init(int move, const std::vector<DMission>& missions) {
    if (widMission)
        widMission->Init(move, missions);
}

void PanelStageStart::OnStart() {
    if (btnClose)
        btnClose->onClick.Add({this, &PanelStageStart::OnClick_Close});
    CatchFallThroughTouchEvent({this, &PanelStageStart::OnClick_Close});
    // A duration of zero or less sets no timer, even with autoClose on.
    if (autoClose && closeDuration > 0)
        autoCloseTask = Tavik::TaskUtil::DelayCall(closeDuration, {this, &PanelStageStart::OnClick_Close});
}

void PanelStageStart::OnDisposed() {
    // A pending timer must not call into a disposed panel.
    autoCloseTask.Stop();
    PanelBase::OnDisposed();
}

void PanelStageStart::OnClick_Close() {
    // Several triggers can arrive together; once disposal is under way, later ones do nothing.
    if (!willDispose())
        Close();
}

void PanelStageStart::GoBack() {
    OnClick_Close();
}
