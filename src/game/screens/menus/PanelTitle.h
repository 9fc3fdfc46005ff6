#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/data/DMission.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class TextInput;
}  // namespace engine::widgets
class WidgetChestLevel;
class WidgetChestStar;
class WidgetMission;

/// The root panel of the title scene: play, options, the leaderboard and the two milestone chests.
/// When it starts it opens the daily calendar once a UTC day (after the first cleared level), and
/// when the game-over panel asked for a restart it opens the next level's preview by itself.
class PanelTitle : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnPlay;
    engine::Ref<engine::widgets::Button> btnOption;
    /// May be absent.
    engine::Ref<engine::widgets::Button> btnLeaderboard;
    engine::Ref<WidgetChestLevel> widChestLevel;
    engine::Ref<WidgetChestStar> widChestStar;
    /// Shown instead of the play button once every level is cleared.
    engine::Ref<engine::Object> widAllClear;
    /// The debug level jump, live only with the game setting `useDebugControls`.
    engine::Ref<engine::Object> TEST_widConsole;
    engine::Ref<engine::widgets::TextInput> TEST_lblStage;
    engine::Ref<engine::widgets::Button> TEST_btnPlay;

    void Describe(engine::Fields& fields) override;

    /// The daily check: opens the calendar when a level has been cleared and the last visit was
    /// not today (UTC); `onComplete` runs when the calendar has closed, or at once without it.
    void CheckVisit(engine::Callback<> onComplete);
    void OnClick_Play();
    void OnClick_Option();
    void OnClick_Leaderboard();
    /// Previews the level typed in the debug field (0 and 1 both preview level 1).
    void TEST_OnClick_Play();

    void CheckSocial(bool blockUI, bool delay) {
        (void)blockUI;
        (void)delay;
    }
    /// A silent sign-in check that nothing calls.
    void DoCheckSocial(bool blockUI);
    void OnSocial_LoginBefore();
    void OnSocial_LoginFinished(bool success);
    void OnSocial_Completed(bool success);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    bool Usable();
};

/// The preview of the next level ("stage_ready"): its shot limit and missions, and the button that
/// starts it.
class PanelStageReady : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::Button> btnStart;
    engine::Ref<WidgetMission> widMission;

    void Describe(engine::Fields& fields) override;

    /// Called by the opener right after the push.
    void Init(int move, const std::vector<DMission>& missions);
    void OnClick_Close();
    void OnClick_Start();

protected:
    void OnStart() override;

private:
    bool starting = false;
};
