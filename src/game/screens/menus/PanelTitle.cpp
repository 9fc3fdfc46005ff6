/*
 * Runs the title menu and the preview that leads into a level. PanelTitle binds its buttons on
 * start, then lets CheckVisit decide whether the calendar comes first; the callback it passes
 * opens the preview if Game::openGameReady is set. A tap on play, the debug jump and that
 * automatic opening all go through OnClick_Play, which loads the next level, pushes
 * PanelStageReady and hands it the level's moves and missions. From there OnClick_Start sets the
 * game mode and changes to the game scene.
 */
#include "game/screens/menus/PanelTitle.h"

#include <charconv>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "foundation/time/TimeUtil.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/SocialHelper.h"
#include "game/screens/PanelType.h"
#include "game/screens/SceneType.h"
#include "game/screens/rewards/PanelAttend.h"
#include "game/screens/widgets/WidgetChest.h"
#include "game/screens/widgets/WidgetMission.h"
#include "services/achievements/AchieveControl.h"
#include "services/social/SocialControl.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/panels/UINavigationController.h"

namespace {

using AnalyticHelper::EventNames;
using AnalyticHelper::TitleActions;

// Accepts null, so callers can pass an optional reference's TryGet() without testing it first.
void SetShown(engine::Object* object, bool on) {
    if (object)
        object->setActive(on);
}

}  // namespace

// --- Title ----------------------------------------------------------------------------------------

void PanelTitle::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnPlay", btnPlay)("btnOption", btnOption)("btnLeaderboard", btnLeaderboard)(
        "widChestLevel", widChestLevel)("widChestStar", widChestStar)("widAllClear", widAllClear)(
        "TEST_widConsole", TEST_widConsole)("TEST_lblStage", TEST_lblStage)("TEST_btnPlay", TEST_btnPlay);
}

void PanelTitle::OnCreated() {
    PanelBase::OnCreated();
    GameData& data = GameData::instance();
    // Needs a first clear on record; once the flag reads as set, later visits to the title skip
    // the write.
    if (data.IsFirstClear() && !data.IsSecondStart())
        data.SetSecondStartFlag();
}

void PanelTitle::OnStart() {
    PanelBase::OnStart();
    GameData& data = GameData::instance();
    const bool debug = GameSettings::instance().useDebugControls;
    SetShown(TEST_widConsole.TryGet(), debug);
    // The debug listener is bound only with the setting on, so otherwise the jump cannot be
    // triggered from its button.
    if (debug) {
        if (TEST_btnPlay)
            TEST_btnPlay->onClick.Add({this, &PanelTitle::TEST_OnClick_Play});
        if (TEST_lblStage)
            TEST_lblStage->setValue(std::to_string(data.GetNextLevel()));
    }
    if (btnPlay)
        btnPlay->onClick.Add({this, &PanelTitle::OnClick_Play});
    if (btnOption)
        btnOption->onClick.Add({this, &PanelTitle::OnClick_Option});
    if (btnLeaderboard)
        btnLeaderboard->onClick.Add({this, &PanelTitle::OnClick_Leaderboard});
    if (widChestLevel)
        widChestLevel->Init();
    if (widChestStar)
        widChestStar->Init();
    // With 100 levels, a last cleared level of 99 still shows the play button, while 100 hides it
    // and shows widAllClear instead.
    const bool levelsLeft = data.GetLastClearedLevel() < data.levelTotal();
    if (btnPlay)
        SetShown(&btnPlay->object(), levelsLeft);
    SetShown(widAllClear.TryGet(), !levelsLeft);
    // Comes last because the callback may run before CheckVisit returns and push the preview on
    // top. The flag is read when the callback runs, which can be well after this call if the
    // calendar opens.
    CheckVisit({this, [this] {
                    if (Game::openGameReady)
                        OnClick_Play();
                }});
}

// Runs `onComplete` on one of two paths: from the calendar's close listener, or at the end of this
// method when no level is cleared, today's visit is stored, or the panel cannot be pushed. This
// method only reads the stored date; it does not write it.
void PanelTitle::CheckVisit(engine::Callback<> onComplete) {
    if (GameData::instance().GetLastClearedLevel() > 0) {
        const std::string visited = Tavik::EncryptedPrefStore::GetString(ATTEND_VISIT_KEY, "");
        const std::string today = Tavik::TimeUtil::GetYYYYMMDD();
        Tavik::UINavigationController* navigation = navigationController();
        // The dates are compared for equality only, so a device clock moved backwards also counts
        // as a new day.
        if ((visited.empty() || visited != today) && navigation) {
            const int count = Tavik::Achievement::AchieveControl::instance().Get(ATTEND_COUNTER, {}, {}, false);
            if (auto* panel = navigation->PushPanel(PanelType::ATTEND)) {
                // Attached before the type check, so `onComplete` still follows the close if the
                // pushed panel is not a PanelAttend.
                panel->onClose.Add({this, [onComplete](bool) { onComplete(); }}, true);
                if (auto* attend = dynamic_cast<PanelAttend*>(panel))
                    attend->Init(AttendVisitDay(count), today);
                // Without this return `onComplete` would also run now, with the calendar still
                // open.
                return;
            }
        }
    }
    onComplete();
}

void PanelTitle::OnClick_Play() {
    Tavik::UINavigationController* navigation = navigationController();
    if (!navigation || willDispose())
        return;
    GameData& data = GameData::instance();
    try {
        // Loaded before the push, so a level that throws is logged and leaves no empty preview on
        // the screen.
        DLevel level = data.GetLevel(data.GetNextLevel());
        // The cast yields null both for a failed push and for a panel of another type; Init is
        // skipped in either case.
        if (auto* ready = dynamic_cast<PanelStageReady*>(navigation->PushPanel(PanelType::STAGE_READY)))
            ready->Init(level.move, level.mission);
    } catch (const std::exception& e) {
        engine::Log::Error("[PanelTitle] OnClick_Play:: level {}: {}", data.GetNextLevel(), e.what());
    }
}

void PanelTitle::TEST_OnClick_Play() {
    if (!TEST_lblStage)
        return;
    const std::string& text = TEST_lblStage->value();
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number: "12" passes, while "12a" stops at the letter and leaves
    // `end` short of the text's end. Empty text and values too large for an int are rejected too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return;
    GameData& data = GameData::instance();
    if (n < 0 || n > data.levelTotal())
        return;
    // Progress is moved to just before the wanted level, so typing 12 stores 11 as the last
    // cleared level and OnClick_Play then asks for the next one. This changes the player's
    // progress, not just the preview.
    data.SetLastClearedLevel(n - 1, true);
    OnClick_Play();
}

void PanelTitle::OnClick_Option() {
    AnalyticHelper::ReportButtonAction(EventNames::TITLE_ACTION, AnalyticHelper::Name(TitleActions::option));
    if (Tavik::UINavigationController* navigation = navigationController())
        navigation->PushPanel(PanelType::OPTION);
}

void PanelTitle::OnClick_Leaderboard() {
    AnalyticHelper::ReportButtonAction(EventNames::TITLE_ACTION, AnalyticHelper::Name(TitleActions::rank));
    if (Tavik::UINavigationController* navigation = navigationController())
        SocialHelper::OpenLeaderboard(*navigation);
}

bool PanelTitle::Usable() {
    return !willDispose() && IsAlive() && navigationController();
}

void PanelTitle::DoCheckSocial(bool blockUI) {
    (void)blockUI;
    Tavik::SocialControl& social = Tavik::SocialControl::instance();
    social.ClearLoginHandle();
    if (!Usable())
        return;
    social.RegistLoginHandle({this, &PanelTitle::OnSocial_LoginBefore}, {this, &PanelTitle::OnSocial_LoginFinished});
    social.Check({this, &PanelTitle::OnSocial_Completed}, false);
}

void PanelTitle::OnSocial_LoginBefore() {
    if (Usable())
        navigationController()->PushPanel(PanelType::SOCIAL_LOGIN);
}

void PanelTitle::OnSocial_LoginFinished(bool success) {
    (void)success;
    if (Usable())
        navigationController()->PopPanel();
}

void PanelTitle::OnSocial_Completed(bool success) {
    (void)success;
    if (Usable())
        navigationController()->ToggleBlockerPanel(false);
}

// --- Stage preview --------------------------------------------------------------------------------

void PanelStageReady::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnStart", btnStart)("widMission", widMission);
}

// The preview has no level data of its own; it shows what the opener passes in here.
void PanelStageReady::Init(int move, const std::vector<DMission>& missions) {
    if (widMission)
        widMission->Init(move, missions);
}

void PanelStageReady::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelStageReady::OnClick_Close});
    if (btnStart)
        btnStart->onClick.Add({this, &PanelStageReady::OnClick_Start});
}

void PanelStageReady::OnClick_Close() {
    Close();
}

void PanelStageReady::OnClick_Start() {
    if (starting || willDispose())
        return;
    // Set before the scene change and not cleared again, so a second tap while the scene is
    // switching cannot request it twice.
    starting = true;
    // The mode has to be in place before the change, since the game scene starts from this shared
    // state.
    Game::SetMode(GameMode::Default, 0, true);
    if (Tavik::UINavigationController* navigation = navigationController())
        navigation->ChangeScene(SceneType::GAME);
}
