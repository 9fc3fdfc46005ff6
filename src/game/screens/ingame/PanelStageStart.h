#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "game/data/DMission.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine::widgets {
class Button;
}
class WidgetMission;

/// The panel that opens every level ("stage_start"): the level's missions, closed by a tap or, with
/// `autoClose`, by itself after `closeDuration` seconds of play time.
class PanelStageStart : public PanelBase {
public:
    bool autoClose = false;
    float closeDuration = 0;
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<WidgetMission> widMission;

    void Describe(engine::Fields& fields) override;

    /// Called by the opener right after the push.
    void Init(int move, const std::vector<DMission>& missions);
    void OnClick_Close();
    void GoBack() override;

protected:
    void OnStart() override;
    void OnDisposed() override;

private:
    Tavik::Task autoCloseTask;
};
