/*
 * Drives Audio against a back end that records its voices instead of sounding them, and checks
 * their volume, pitch, pausing and end. The fixture writes small WAV files to a temporary folder,
 * hands the back end over to Audio and keeps a plain pointer for looking at the voices. Time moves
 * when a test calls Step, or with the engine's frames once Audio is attached to one. An index has
 * to be loaded before its items can be played by name.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/core/ContentError.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

SoundIndex Index(std::vector<SoundCategory> categories) {
    SoundIndex index;
    index.categories = std::move(categories);
    return index;
}

// Two categories: short effects (a quarter second each) and a music track.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // 2000 samples last a quarter of a second, so the song's 80000 last ten seconds.
        test::WriteWav(folder.path() / "quarter.wav", 2000);
        test::WriteWav(folder.path() / "song.wav", 80000);
        auto owned = std::make_unique<SilentAudioBackend>();
        // Taken before the move, since Audio owns the back end from then on. The pointer is good
        // for as long as that Audio lives.
        backend = owned.get();
        audio = std::make_unique<Audio>(std::move(owned));
        audio->Load(Index({{"SFX", 0.8f, {{"pop", "quarter.wav", 0.5f}, {"tick", "quarter.wav"}}},
                           {"BGM", 0.5f, {{"calm", "song.wav"}, {"busy", "song.wav", 0.8f}}}}),
                    folder.path());
    }

    // The voices that play, oldest first.
    std::vector<SilentAudioBackend::Voice> Voices() const {
        // These are copies and do not follow later changes, so tests call this again after each
        // step.
        std::vector<SilentAudioBackend::Voice> all;
        for (const auto& [id, voice] : backend->voices())
            all.push_back(voice);
        return all;
    }

    // Declared first and therefore destroyed last, so the files are still there while Audio is.
    test::TempFolder folder;
    SilentAudioBackend* backend = nullptr;
    std::unique_ptr<Audio> audio;
};

TEST_F(AudioTest, SilentBackendAcceptsEverything) {
    testing::internal::CaptureStderr();
    // The second round repeats each call on the state the first has left behind, and shows that a
    // name already reported stays quiet.
    for (int twice = 0; twice < 2; ++twice) {
        audio->Play("nothing");
        audio->Stop("nothing", 1);
        audio->PlayMusic("nothing", 1);
        audio->setCategoryVolume("NONE", 0.5f);
        EXPECT_EQ(audio->categoryVolume("NONE"), 0);
        EXPECT_FALSE(audio->IsPlaying("nothing"));
        audio->StopMusic(2);
        audio->Pause();
        audio->Pause();
        audio->Resume();
        audio->Resume();
        audio->Step(-1);
        // Neither a negative step nor one that is not a number may throw or upset the later calls.
        audio->Step(std::numeric_limits<double>::quiet_NaN());
        audio->StopAll();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(backend->voices().empty());
    EXPECT_FALSE(audio->music());
    // Each unknown name is reported once, however often it is used.
    std::size_t count = 0;
    for (std::size_t at = log.find("'nothing'"); at != std::string::npos; at = log.find("'nothing'", at + 1))
        ++count;
    // The name is used four times a round, eight times in all, and appears once in the log.
    EXPECT_EQ(count, 1u) << log;

    // A silent back end on its own with ids it never gave out.
    SilentAudioBackend bare;
    // Zero is the answer for no voice, here because the sound id was never loaded.
    EXPECT_EQ(bare.Play(7, 1, 1, false), 0u);
    bare.SetVolume(3, 1);
    bare.Stop(3);
    bare.Pause(3);
    EXPECT_FALSE(bare.IsPlaying(3));
}

TEST_F(AudioTest, VolumeIsMasterTimesCategoryTimesItemTimesPlay) {
    audio->setMasterVolume(0.5f);
    audio->Play("pop", 0.5f, 1.5f);
    ASSERT_EQ(Voices().size(), 1u);
    // 0.5 * 0.8 * 0.5 * 0.5 = 0.1: master, category, item and this play.
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0.5f * 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(Voices()[0].pitch, 1.5f);

    // Changes reach the voice that already plays.
    audio->setCategoryVolume("SFX", 0.4f);
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0.5f * 0.4f * 0.5f * 0.5f);
    audio->setMasterVolume(1);
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0.4f * 0.5f * 0.5f);

    // Other categories are untouched; silenced categories still accept plays.
    audio->PlayMusic("calm");
    // The last voice is the music, started after the effect. The master is back at 1 and "calm"
    // has no volume of its own, so the category's 0.5 is what remains.
    EXPECT_FLOAT_EQ(backend->voices().rbegin()->second.volume, 0.5f);
    audio->setCategoryVolume("SFX", 0);
    // A voice silenced by its category stays in the list, so it can be heard again when the volume
    // comes back up.
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0);
    EXPECT_FLOAT_EQ(backend->voices().rbegin()->second.volume, 0.5f);

    // Volumes are held within 0 to 1, and one that is not a number becomes 0. The first pair names
    // its type and the other entries take it from there.
    for (auto [given, kept] : {std::pair{1.5f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.25f, 0.25f}}) {
        audio->setCategoryVolume("BGM", given);
        EXPECT_EQ(audio->categoryVolume("BGM"), kept) << given;
    }
}

TEST_F(AudioTest, SoundsEndAfterTheirLengthAtTheirPitch) {
    audio->Play("pop");
    audio->Play("tick", 1, 2);  // twice as fast: an eighth of a second
    audio->Step(0.1);
    EXPECT_TRUE(audio->IsPlaying("pop"));
    EXPECT_TRUE(audio->IsPlaying("tick"));
    // 0.15 s in all: past the 0.125 s of "tick" at double pitch, short of the 0.25 s of "pop".
    audio->Step(0.05);
    EXPECT_TRUE(audio->IsPlaying("pop"));
    EXPECT_FALSE(audio->IsPlaying("tick"));
    // 0.25 s in all, just the length of "pop". A sound that has run out also gives up its voice.
    audio->Step(0.1);
    EXPECT_FALSE(audio->IsPlaying("pop"));
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioTest, MusicFadeReachesItsTargetOverItsDuration) {
    const float target = 0.5f * 0.8f;  // category × item
    audio->PlayMusic("busy", 2);
    ASSERT_EQ(audio->music(), "busy");
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_TRUE(Voices()[0].loop);
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0);
    double now = 0;
    // Each entry is a time and the share of the target reached by then: at 0.5 s of a 2 s fade a
    // quarter, 0.4 * 0.25 = 0.1. The entry at 5 s shows that the volume stays at the target once
    // the fade is over. Steps of 0.25 add up without rounding, so the inner loop stops exactly on
    // each time.
    for (auto [time, share] : {std::pair{0.5, 0.25f}, {1.0, 0.5f}, {2.0, 1.0f}, {5.0, 1.0f}}) {
        for (; now < time; now += 0.25)
            audio->Step(0.25);
        EXPECT_NEAR(Voices()[0].volume, target * share, 1e-6) << time;
    }
    // The same track again changes nothing.
    audio->PlayMusic("busy", 3);
    // A second voice here would mean that the track had been started again on top of itself.
    EXPECT_EQ(backend->voices().size(), 1u);
}

TEST_F(AudioTest, CrossFadeHandsOverBetweenTracks) {
    audio->PlayMusic("calm");
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0.5f);
    audio->PlayMusic("busy", 1);
    EXPECT_EQ(audio->music(), "busy");
    audio->Step(0.5);
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_NEAR(Voices()[0].volume, 0.25f, 1e-6);               // the old track halfway down
    EXPECT_NEAR(Voices()[1].volume, 0.5f * 0.8f * 0.5f, 1e-6);  // the new one halfway up
    audio->Step(0.5);
    // The old track's voice is dropped when its fade reaches zero, so index 0 now stands for the
    // new track.
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_FALSE(audio->IsPlaying("calm"));
    EXPECT_NEAR(Voices()[0].volume, 0.4f, 1e-6);

    // Stopping with a fade ends the track as the music at once but lets it sound out.
    audio->StopMusic(1);
    EXPECT_FALSE(audio->music());
    EXPECT_TRUE(audio->IsPlaying("busy"));
    audio->Step(0.5);
    EXPECT_NEAR(Voices()[0].volume, 0.2f, 1e-6);
    audio->Step(0.5);
    EXPECT_FALSE(audio->IsPlaying("busy"));

    // Without a fade the switch is immediate.
    audio->PlayMusic("calm");
    audio->PlayMusic("busy");
    EXPECT_FALSE(audio->IsPlaying("calm"));
    EXPECT_EQ(backend->voices().size(), 1u);
}

TEST_F(AudioTest, PauseHoldsEverythingUntilResume) {
    audio->PlayMusic("calm", 1);
    audio->Play("pop");
    audio->Pause();
    for (const auto& voice : Voices())
        EXPECT_TRUE(voice.paused);

    audio->Play("tick");  // an effect while paused is dropped
    EXPECT_FALSE(audio->IsPlaying("tick"));
    // Far longer than "pop" lasts and than the fade takes, so either would be over if paused time
    // counted.
    audio->Step(10);  // nothing ends and no fade moves
    EXPECT_TRUE(audio->IsPlaying("pop"));
    // The music began its fade at zero and is still there.
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0);

    // Unlike an effect, music is accepted during a pause; its voice is created already paused.
    audio->PlayMusic("busy", 1);  // music started while paused waits for the resume
    EXPECT_EQ(audio->music(), "busy");
    EXPECT_TRUE(Voices().back().paused);

    audio->Resume();
    for (const auto& voice : Voices())
        EXPECT_FALSE(voice.paused);
    // One second finishes the cross-fade, which ends "calm", and outlasts the quarter second of
    // "pop".
    audio->Step(1);
    EXPECT_FALSE(audio->IsPlaying("calm"));
    EXPECT_FALSE(audio->IsPlaying("pop"));
    EXPECT_TRUE(audio->IsPlaying("busy"));
}

TEST_F(AudioTest, StopByNameFadesEveryVoiceOfTheItem) {
    audio->Play("pop");
    audio->Play("pop");
    audio->Play("tick");
    // The fade is shorter than the sound itself, so the voices that are gone after 0.1 s were
    // ended by the fade and not by their own length. "tick", started at the same time, is still
    // playing then.
    audio->Stop("pop", 0.1f);
    audio->Step(0.05);
    EXPECT_TRUE(audio->IsPlaying("pop"));
    audio->Step(0.05);
    EXPECT_FALSE(audio->IsPlaying("pop"));
    EXPECT_TRUE(audio->IsPlaying("tick"));

    audio->PlayMusic("calm");
    // Stopping the current track by its name also clears it as the music, just as StopMusic does.
    audio->Stop("calm");
    EXPECT_FALSE(audio->music());
    audio->StopAll();
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioTest, CategoriesAndItemsKeepTheirOrder) {
    EXPECT_EQ(audio->CategoryNames(), (std::vector<std::string>{"SFX", "BGM"}));
    EXPECT_EQ(audio->CategoryItems("BGM"), (std::vector<std::string>{"calm", "busy"}));
    // Asking for the items of an unknown category throws, whereas HasItem answers false and
    // categoryVolume answers 0 for names they do not know.
    EXPECT_THROW(audio->CategoryItems("UI"), std::out_of_range);
    EXPECT_TRUE(audio->HasItem("SFX", "tick"));
    EXPECT_FALSE(audio->HasItem("BGM", "tick"));
    EXPECT_FALSE(audio->HasItem("SFX", "nothing"));
    // Without a category the item is looked for in all of them.
    EXPECT_TRUE(audio->HasItem("calm"));
}

TEST_F(AudioTest, CopiesStartedInOneFrameShareOneCopysLoudness) {
    // Three pieces burst at once: in step with each other, three copies would be one copy three times
    // as loud. A copy at another pitch, another effect, and the next frame's copy each sound on their own.
    for (int i = 0; i < 3; ++i)
        audio->Play("pop");
    audio->Play("pop", 1, 1.5f);
    audio->Play("tick");
    std::vector<float> volumes;
    for (const auto& voice : Voices())
        volumes.push_back(voice.volume);
    // Three equal copies, the one at another pitch, and "tick".
    ASSERT_EQ(volumes.size(), 5u);
    // One copy alone would have 0.8 * 0.5 = 0.4. Later copies also lower the earlier ones, so the
    // three hold about 0.133 each and add up to 0.4.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(volumes[i], 0.4f / 3);
    EXPECT_FLOAT_EQ(volumes[3], 0.4f);
    EXPECT_FLOAT_EQ(volumes[4], 0.8f);
    // Any step closes the frame's group, so the next play starts a new one at full loudness.
    audio->Step(0.01);
    audio->Play("pop");
    EXPECT_FLOAT_EQ(Voices().back().volume, 0.4f);
    EXPECT_FLOAT_EQ(Voices().front().volume, 0.4f / 3) << "the earlier frame's copies keep their share";
}

TEST_F(AudioTest, LoadRejectsBadIndexesWholly) {
    // A label for failures, the index to load, and the text its error has to contain.
    struct Case {
        const char* what;
        SoundIndex index;
        const char* message;
    };
    // The fixture's index is already loaded and each case is added to it, which is how "SFX" and
    // "pop" come to be there twice. Each faulty entry names a.yaml as its source, and the error
    // must repeat that name. In the second case a good item, "fresh", comes before the bad one and
    // would remain if loading stopped halfway.
    const std::vector<Case> cases = {
        {"category twice", Index({{"SFX", 1, {}, "a.yaml"}}), "a.yaml: sound category 'SFX'"},
        {"item twice", Index({{"UI", 1, {{"fresh", "quarter.wav"}, {"pop", "quarter.wav", 1, "a.yaml"}}}}),
         "a.yaml: sound 'pop'"},
        {"loud item", Index({{"UI", 1, {{"loud", "quarter.wav", 1.5f, "a.yaml"}}}}), "a.yaml: volume of sound"},
        {"loud category", Index({{"UI", -0.5f, {}, "a.yaml"}}), "a.yaml: volume of sound category"},
        {"missing file", Index({{"UI", 1, {{"gone", "gone.ogg", 1, "a.yaml"}}}}), "a.yaml: sound file 'gone.ogg'"},
    };
    for (const Case& each : cases) {
        try {
            audio->Load(each.index, folder.path());
            ADD_FAILURE() << each.what << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(each.message), std::string::npos) << error.what();
        }
        // The two categories loaded by the fixture remain, and nothing from the refused index is
        // added.
        EXPECT_EQ(audio->CategoryNames().size(), 2u) << each.what;
        EXPECT_FALSE(audio->HasItem("fresh")) << each.what;
    }
}

TEST(ShippedSoundsTest, TheIndexNamesPlayableFilesAndChecksSoundNames) {
    Resources::SetRoot(GORPY_CONTENT_DIR);
    auto owned = std::make_unique<SilentAudioBackend>();
    // Moving the owner below does not move the back end itself, so this reference stays good while
    // the Audio lives.
    SilentAudioBackend& backend = *owned;
    Audio audio(std::move(owned));
    // A missing index throws and leaves the Audio usable: the same object loads the default index
    // next.
    EXPECT_THROW(audio.LoadIndex("NoSuchIndex"), ContentError);
    audio.LoadIndex();
    EXPECT_EQ(audio.CategoryNames(), (std::vector<std::string>{"SFX", "UI", "BGM"}));
    EXPECT_TRUE(audio.HasItem("SFX", "SFX_VX_gorpy_shoot"));
    for (const std::string& category : audio.CategoryNames()) {
        for (const std::string& item : audio.CategoryItems(category))
            audio.Play(item);
    }
    // Every voice lasts as long as its file: each length was read.
    ASSERT_GT(backend.voices().size(), 10u);
    for (const auto& [id, voice] : backend.voices())
        EXPECT_GT(voice.remaining, 0.01) << backend.path(voice.sound);

    EXPECT_TRUE(Resources::AssetExists("sound", "UI_click"));
    EXPECT_FALSE(Resources::AssetExists("sound", "UI_clack"));
}

class AudioFramesTest : public EngineTest {};

TEST_F(AudioFramesTest, FadesRunOnTheFramesRealTime) {
    test::TempFolder folder;
    test::WriteWav(folder.path() / "song.wav", 80000);
    auto owned = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend& backend = *owned;
    Audio audio(std::move(owned));
    audio.Load(Index({{"BGM", 1, {{"song", "song.wav"}}}}), folder.path());
    // From here the engine's frames drive the fades, so the test does not call Step. Attaching
    // also makes this Audio the one that Get returns.
    audio.Attach(engine);
    EXPECT_EQ(&Audio::Get(), &audio);

    Time::setTimeScale(0);  // a stopped game still fades its music
    audio.PlayMusic("song", 1);
    // Thirty frames make up half a second, half of the 1 s fade; the next thirty complete it.
    Frames(30);
    EXPECT_NEAR(backend.voices().begin()->second.volume, 0.5f, 1e-3);
    Frames(30);
    EXPECT_NEAR(backend.voices().begin()->second.volume, 1.0f, 1e-6);
}

// Music asks its back end for a stream; effects, and a track already decoded whole, do not.
TEST(AudioStreamTest, MusicIsReadAsItPlays) {
    // Counts the two ways of loading while it still behaves as the silent back end.
    struct Counting : SilentAudioBackend {
        int decoded = 0;
        int streamed = 0;
        SoundId Load(const std::string& path) override {
            ++decoded;
            return SilentAudioBackend::Load(path);
        }
        SoundId LoadStream(const std::string& path) override {
            ++streamed;
            // Calls the base class's Load by name. The overriding Load would count a stream as
            // decoded too.
            return SilentAudioBackend::Load(path);
        }
    };
    test::TempFolder folder;
    test::WriteWav(folder.path() / "song.wav", 80000);
    auto owned = std::make_unique<Counting>();
    Counting& backend = *owned;
    Audio audio(std::move(owned));
    // The three items share one file but are loaded separately, so the counts below are per item
    // and not per file.
    audio.Load(Index({{"BGM", 1, {{"calm", "song.wav"}, {"busy", "song.wav"}, {"jingle", "song.wav"}}}}),
               folder.path());

    audio.PlayMusic("calm");
    audio.PlayMusic("busy");
    // Going back to a track uses the stream it already has, so the count stays at two.
    audio.PlayMusic("calm");
    EXPECT_EQ(backend.streamed, 2);
    EXPECT_EQ(backend.decoded, 0);
    EXPECT_TRUE(audio.IsLoaded("calm"));
    EXPECT_TRUE(audio.IsPlaying("calm"));

    audio.Play("busy");  // as an effect: decoded, beside its stream
    audio.Preload("jingle");
    // Preload has already decoded this track whole, so playing it as music opens no stream.
    audio.PlayMusic("jingle");
    // "busy" as an effect and "jingle" by its preload; the streams are still those of "calm" and
    // "busy".
    EXPECT_EQ(backend.decoded, 2);
    EXPECT_EQ(backend.streamed, 2);
    EXPECT_EQ(audio.music(), "jingle");
}

}  // namespace
}  // namespace engine
