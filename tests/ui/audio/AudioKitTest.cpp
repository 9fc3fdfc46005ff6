/*
 * Checks which sounds the audio components start, and when, against the silent device of
 * SoundTest. A test builds its objects, drives them with direct handler calls, bus events or
 * frames, and then reads Started(). That call returns just the items begun since the previous one,
 * so an assertion on it also clears the list for the next step, and adding or moving one changes
 * what the later ones see. UiTrigger makes the widget-driven triggers, with the effect "Click",
 * while Jingle is the key type of the event and music tables near the end.
 */
#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "storage/eventbus/EventBus.h"
#include "ui/audio/AudioKitPlayBGM.h"
#include "ui/audio/AudioKitPlayEvent.h"
#include "ui/audio/AudioKitPlaySingle.h"
#include "ui/audio/AudioKitPlayUI.h"
#include "ui/audio/AudioKitVolumeChanger.h"
#include "ui/audio/ICounterProgress.h"
#include "ui/audio/SoundFixture.h"
#include "ui/audio/UIScrollViewSFX.h"

enum class Jingle { Win, Lose };
// Pairs each enumerator with the text that table entries use as its key. It stands in the same
// namespace as Jingle, so a template elsewhere can find it by its argument.
constexpr auto EnumMembers(Jingle) {
    return std::array{std::pair{"Win", Jingle::Win}, std::pair{"Lose", Jingle::Lose}};
}

namespace {

using Strings = std::vector<std::string>;
using Tavik::AudioKitPlayUI;
namespace AudioKitUtil = Tavik::AudioKitUtil;

class AudioKitTest : public SoundTest {
protected:
    engine::Object& Make(const char* name) { return scene().CreateObject(name); }
    AudioKitPlayUI& UiTrigger(engine::Object& o, AudioKitPlayUI::Trigger trigger) {
        return o.AddComponent<AudioKitPlayUI>([trigger](AudioKitPlayUI& t) {
            t.target = Effect("Click");
            t.trigger = trigger;
        });
    }
};

TEST_F(AudioKitTest, EachSwitchSilencesOnlyItsKind) {
    // With effects off, a start by id and a start by item are both muted, while the music item
    // still goes through.
    AudioKitUtil::useSFX = false;
    AudioKitUtil::PlaySFX("Click");
    AudioKitUtil::Play(Effect("Pop"));
    AudioKitUtil::Play(Music("Theme"));
    EXPECT_EQ(Started(), Strings{"Theme"});
    AudioKitUtil::useSFX = true;
    AudioKitUtil::useBGM = false;
    // A refused track does not replace the running one either: Boss stays silent and Theme keeps
    // playing.
    AudioKitUtil::Play(Music("Boss"));
    AudioKitUtil::PlaySFX("Click");
    EXPECT_EQ(Started(), Strings{"Click"});
    EXPECT_TRUE(AudioKitUtil::IsPlaying(Music("Theme"))) << "switching music off starts and stops nothing";
}

TEST_F(AudioKitTest, TheMusicThatPlaysIsNotRestartedAndAnotherReplacesIt) {
    AudioKitUtil::Play(Music("Theme"));
    AudioKitUtil::Play(Music("Theme"));
    EXPECT_EQ(Started(), Strings{"Theme"});
    AudioKitUtil::Play(Music("Boss"));
    EXPECT_EQ(Started(), Strings{"Boss"});
    // Voices counts on the device itself, so this shows that the old track is cut without a fade,
    // before any frame has run.
    EXPECT_EQ(Voices("Theme"), 0) << "stopped at once";
    EXPECT_TRUE(AudioKitUtil::IsPlaying(Music("Boss")));
    EXPECT_FALSE(AudioKitUtil::IsPlaying(Music("Theme")));
    // Theme has already been replaced, so this stop hits Boss: the id of a music item is not
    // compared with what plays.
    AudioKitUtil::Stop(Music("Theme"));
    EXPECT_FALSE(AudioKitUtil::IsPlayingMusic()) << "stopping a music item stops whatever music plays";
}

TEST_F(AudioKitTest, CategoriesAndTheirItems) {
    EXPECT_EQ(AudioKitUtil::GetCategoryNames(), (Strings{"BGM", "SFX"}));
    EXPECT_EQ(AudioKitUtil::GetCategoryItemIds("SFX"), (Strings{"Click", "Pop"}));
    // An unknown category gives an empty list, and below it "no such audio", instead of an error.
    EXPECT_TRUE(AudioKitUtil::GetCategoryItemIds("Voice").empty());
    EXPECT_TRUE(AudioKitUtil::HasAudio("BGM", "Boss"));
    EXPECT_FALSE(AudioKitUtil::HasAudio("SFX", "Boss"));
    EXPECT_FALSE(AudioKitUtil::HasAudio("Voice", "Boss"));
}

TEST_F(AudioKitTest, HoverAndPressTriggersFilterOnlyTheirOwnRepeats) {
    auto& over = UiTrigger(Make("Over"), AudioKitPlayUI::Trigger::OnMouseOver);
    auto& out = UiTrigger(Make("Out"), AudioKitPlayUI::Trigger::OnMouseOut);
    auto& press = UiTrigger(Make("Press"), AudioKitPlayUI::Trigger::OnPress);
    // The second hover is a repeat without a leave in between, so the two calls give one sound.
    over.OnHover(true);
    over.OnHover(true);
    EXPECT_EQ(Started().size(), 1u);
    // The leave trigger has no such filter: two leaves in a row play twice, though the pointer
    // never came in.
    out.OnHover(false);
    out.OnHover(false);
    EXPECT_EQ(Started().size(), 2u);
    // The second press is dropped as a repeat. The release makes no sound but ends the press, so
    // the last call plays again: two sounds from four calls.
    press.OnPress(true);
    press.OnPress(true);
    press.OnPress(false);
    press.OnPress(true);
    EXPECT_EQ(Started().size(), 2u) << "a release in between";
    // Without this call the hover below would still count as a repeat of the ones at the top.
    over.OnSelect(false);  // a deselection reads as the pointer leaving
    over.OnHover(true);
    EXPECT_EQ(Started().size(), 1u);
}

TEST_F(AudioKitTest, ADisabledButtonOrTriggerMutesWidgetEventsButNotDeactivation) {
    engine::Object& o = Make("Button");
    auto& button = o.AddComponent<engine::widgets::Button>();
    auto& click = UiTrigger(o, AudioKitPlayUI::Trigger::OnClick);
    // The button sits on the same object as the trigger, and its state decides whether the click
    // is heard.
    button.setIsEnabled(false);
    Send(o, [](engine::widgets::EventHandler& h) { h.OnClick(); });
    EXPECT_TRUE(Started().empty());
    // The button is still disabled; this flag alone lets the click through.
    click.passCheckEnabled = true;
    click.OnClick();
    EXPECT_EQ(Started().size(), 1u);

    engine::Object& panel = Make("Panel");
    auto& leave = UiTrigger(panel, AudioKitPlayUI::Trigger::OnDeactivate);
    leave.setEnabled(false);
    // Adds nothing, as the trigger waits for a deactivation. The one sound comes from
    // setEnabled(false) above.
    leave.OnClick();
    EXPECT_EQ(Started().size(), 1u) << "switching the trigger off is a deactivation";
    // passCheckEnabled is still set, but it does not lift the trigger's own disabled state.
    click.setEnabled(false);
    click.OnClick();
    EXPECT_TRUE(Started().empty());
}

TEST_F(AudioKitTest, AToggleTriggerPlaysShortlyAfterTheToggleTurnsOn) {
    engine::Object& o = Make("Toggle");
    auto& toggle = o.AddComponent<engine::widgets::Toggle>();
    auto& change = UiTrigger(o, AudioKitPlayUI::Trigger::OnChange);
    // Limits the sound to turning on; the switch back to false further down stays silent for ten
    // frames.
    change.checkChangedValue = true;
    Frames(1);  // hooked up at the end of the first frame
    toggle.Set(true, true);
    // eventDelay keeps its default here: nothing has sounded after two frames, and the click is
    // out after four.
    Frames(2);
    EXPECT_TRUE(Started().empty());
    Frames(2);
    EXPECT_EQ(Started(), Strings{"Click"});
    toggle.Set(false, true);
    Frames(10);
    EXPECT_TRUE(Started().empty());
    toggle.Set(true, true);
    // Destroyed before the delay has run out. A pending sound outlives its trigger, unlike a
    // pending vibration of VibrationPlayUI.
    engine::Destroy(o);
    Frames(10);
    EXPECT_EQ(Started(), Strings{"Click"}) << "a scheduled change plays though its trigger is gone";
}

// A progress source driven by hand: set share, then invoke changed to report the step. The trigger
// is given no reference to it and finds it on its own object.
class Counter : public engine::Component, public Tavik::ICounterProgress {
public:
    float share = 0;
    engine::CallbackList<> changed;
    float progress() const override { return share; }
    engine::CallbackList<>& onChange() override { return changed; }
};

TEST_F(AudioKitTest, ACounterTriggerPlaysOnItsLastStep) {
    engine::Object& o = Make("Score");
    auto& counter = o.AddComponent<Counter>();
    auto& change = UiTrigger(o, AudioKitPlayUI::Trigger::OnChange);
    change.checkChangedValue = true;
    // Without a delay the sound starts inside Invoke, so no frame is needed before Started() is
    // read.
    change.eventDelay = 0;
    Frames(1);
    // Three changes give one sound: 0.5 and 0.99 are passed over, and 1.0 counts as complete.
    for (float share : {0.5f, 0.99f, 1.0f}) {
        counter.share = share;
        counter.changed.Invoke();
    }
    EXPECT_EQ(Started(), Strings{"Click"});
}

TEST_F(AudioKitTest, LifeCycleTriggers) {
    engine::Object& o = Make("Panel");
    // Keeps the four components asleep while they are added, so that creation and activation both
    // happen at setActive(true) below.
    o.setActive(false);
    using Trigger = Tavik::AudioKitPlaySingle::Trigger;
    for (Trigger trigger : {Trigger::OnCreated, Trigger::OnStart, Trigger::OnActivate, Trigger::OnDeactivate})
        o.AddComponent<Tavik::AudioKitPlaySingle>([trigger](Tavik::AudioKitPlaySingle& s) {
            // Deactivation gets an effect of its own, which makes its place in the order visible.
            s.target = Effect(trigger == Trigger::OnDeactivate ? "Pop" : "Click");
            s.trigger = trigger;
        });
    o.setActive(true);
    EXPECT_EQ(Started(), (Strings{"Click", "Click"})) << "created, then enabled";
    // The start trigger waits for the first frame, which accounts for the third click.
    Frames(1);
    EXPECT_EQ(Started(), Strings{"Click"});
    o.setActive(false);
    o.setActive(true);
    // Creation and start do not come again: switching off gives "Pop", switching on gives the one
    // "Click" of OnActivate.
    EXPECT_EQ(Started(), (Strings{"Pop", "Click"}));
}

TEST_F(AudioKitTest, TheVolumeChangerLowersACategoryAndLeavesThePlayersChoice) {
    engine::Object& dialog = Make("Dialog");
    dialog.setActive(false);
    // Theme is not playing in this test. Without checkItemId the category of the target is enough
    // to lower the volume.
    dialog.AddComponent<Tavik::AudioKitVolumeChanger>(
        [](Tavik::AudioKitVolumeChanger& v) { v.target = Music("Theme"); });
    dialog.setActive(true);
    EXPECT_FLOAT_EQ(audio->categoryVolume("BGM"), 0.3f);
    dialog.setActive(false);
    EXPECT_FLOAT_EQ(audio->categoryVolume("BGM"), 1);

    dialog.setActive(true);
    audio->setCategoryVolume("BGM", 0);  // the player switches music off meanwhile
    // Restoring the remembered 1 here would turn the music back on against the player's choice, so
    // the 0 stays.
    dialog.setActive(false);
    EXPECT_FLOAT_EQ(audio->categoryVolume("BGM"), 0);
    dialog.setActive(true);
    EXPECT_FLOAT_EQ(audio->categoryVolume("BGM"), 0) << "a silenced category is left alone";
    // Nothing was lowered at this activation, so the later deactivation has nothing to put back
    // and the new volume of 1 stands.
    audio->setCategoryVolume("BGM", 1);
    dialog.setActive(false);
    EXPECT_FLOAT_EQ(audio->categoryVolume("BGM"), 1);

    auto& only = Make("Only").AddComponent<Tavik::AudioKitVolumeChanger>([](Tavik::AudioKitVolumeChanger& v) {
        v.target = Music("Boss");
        // Now the item itself must be playing, so the category keeps its volume although the
        // object is active.
        v.checkItemId = true;
    });
    EXPECT_FLOAT_EQ(audio->categoryVolume("BGM"), 1) << "Boss is not the music that plays";
    (void)only;
}

TEST_F(AudioKitTest, TheScrollSoundPlaysForEachNewRowUnderTheMarker) {
    engine::Object& marker = Make("Marker");
    std::vector<engine::Ref<engine::Object>> rows;
    for (const char* name : {"A", "B", "C"})
        rows.emplace_back(&Make(name));
    // Puts one row at height 0, level with the marker, and the others at 5 + i: place(1) gives the
    // heights 5, 0 and 7.
    auto place = [&](int under) {
        for (int i = 0; i < 3; ++i)
            rows[static_cast<std::size_t>(i)]->setPosition({0, i == under ? 0.0f : 5.0f + i, 0});
    };
    auto& sfx = Make("List").AddComponent<Tavik::UIScrollViewSFX>([&](Tavik::UIScrollViewSFX& s) {
        s.pivot = &marker;
        s.target = Effect("Click");
    });
    place(0);
    // Init sounds once by itself, before a frame has run; the next frame, with the same row under
    // the marker, adds nothing.
    sfx.Init(rows, rows[0].get());
    EXPECT_EQ(Started().size(), 1u);
    Frames(1);
    EXPECT_TRUE(Started().empty());
    place(1);
    Frames(1);
    EXPECT_EQ(Started().size(), 1u);
    // The row left last is remembered, so jitter between two neighbours makes no noise. C, further
    // down, is neither the current row nor that one and sounds again.
    place(0);
    Frames(1);
    EXPECT_TRUE(Started().empty()) << "back onto the row just left";
    place(2);
    Frames(1);
    EXPECT_EQ(Started().size(), 1u);
}

class JingleEvents : public Tavik::AudioKitPlayEvent<Jingle> {};
class JingleMusic : public Tavik::AudioKitPlayBGM<Jingle> {};

TEST_F(AudioKitTest, AnEventTablePlaysTheItemOfEachEventOnTheBus) {
    auto& table = Make("Jingles").AddComponent<JingleEvents>([](JingleEvents& t) {
        t.items = {{"Win", Effect("Click")}, {"Lose", Effect("Pop")}};
    });
    auto& bus = Tavik::EventBusSystem::EventBusInternal::instance();
    // Sent in the reverse of the table's order, so the result shows that the event picks the item.
    // The sound starts within Dispatch, with no frame in between.
    bus.Dispatch("default", Jingle::Lose);
    bus.Dispatch("default", Jingle::Win);
    EXPECT_EQ(Started(), (Strings{"Pop", "Click"}));
    // Replaces the entry of an existing key: Win played "Click" before and plays "Pop" from here
    // on.
    table.UpdateInfo(Jingle::Win, Effect("Pop"));
    table.Play(Jingle::Win);
    EXPECT_EQ(Started(), Strings{"Pop"});
    engine::Destroy(table.object());
    // Lets the destruction finish, after which the table no longer hears the bus.
    Frames(1);
    bus.Dispatch("default", Jingle::Win);
    EXPECT_TRUE(Started().empty());
}

TEST_F(AudioKitTest, TablesWithBadKeysFailToPrepare) {
    // Keys are matched with their case, so "win" is not Win.
    Make("Typo").AddComponent<JingleEvents>([](JingleEvents& t) { t.items = {{"win", Effect("Click")}}; });
    Make("Twice").AddComponent<JingleEvents>([](JingleEvents& t) {
        t.items = {{"Win", Effect("Click")}, {"Win", Effect("Pop")}};
    });
    auto& numbers =
        Make("Numbers").AddComponent<Tavik::AudioKitPlayMultiBase<int>>([](Tavik::AudioKitPlayMultiBase<int>& t) {
            t.items = {{"7", Effect("Click")}};
        });
    // One error for the misspelt key and one for the double key; the table of numbers, whose text
    // "7" is read as the int 7, adds none.
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
    numbers.Play(7);
    // A key without an entry plays nothing, and GetInfo returns null for it, so its result needs a
    // check before use.
    numbers.Play(8);
    EXPECT_EQ(Started(), Strings{"Click"});
    EXPECT_EQ(numbers.GetInfo(8), nullptr);
}

TEST_F(AudioKitTest, AMusicTableStartsItsTrackAndFadesTheOldOneOutEvenWithMusicOff) {
    auto& music = Make("Music").AddComponent<JingleMusic>([](JingleMusic& t) {
        t.items = {{"Win", Music("Theme")}, {"Lose", Music("Boss")}};
        t.autoPlay = true;
        // Counts from 0, so the table begins with its second entry, Boss. The track starts within
        // AddComponent, which is why the items have to be filled in by this callback.
        t.autoPlayTargetIndex = 1;
        t.fadeOut = 0.5f;
    });
    EXPECT_EQ(JingleMusic::instance(), &music);
    EXPECT_EQ(Started(), Strings{"Boss"});
    // Boss is already playing and is not started again.
    music.Play(Jingle::Lose);
    EXPECT_TRUE(Started().empty());
    AudioKitUtil::useBGM = false;
    // With music off Theme does not start, but the change still ends Boss. The kit reports no
    // music at once, while the old voice sounds on for the half second of fadeOut.
    music.Play(Jingle::Win);
    EXPECT_TRUE(Started().empty());
    EXPECT_FALSE(AudioKitUtil::IsPlayingMusic());
    EXPECT_EQ(Voices("Boss"), 1) << "fading out";
    Frames(40);
    EXPECT_EQ(Voices("Boss"), 0);
}

}  // namespace
