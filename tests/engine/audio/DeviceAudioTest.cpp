/*
 * Checks OpenAudioDevice and SoundFileLength against the real audio content. The device tests pick
 * their backend through SDL_AUDIODRIVER, which has to be set before the device is opened: an
 * unknown driver yields SilentAudioBackend, the dummy one a working device. Sounds and voices are
 * then followed by nonzero ids, with 0 standing for failure. Expected lengths are written in by
 * hand, so replacing one of those sound files means changing its number here.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundFileLength.h"

namespace engine {
namespace {

std::filesystem::path ContentAudio() {
    return std::filesystem::path(GORPY_CONTENT_DIR) / "audio";
}

TEST(DeviceAudioTest, WithoutADeviceWarnsOnceAndRunsSilent) {
    // The final 1 overwrites an existing value, so a driver set by the shell or by an earlier test
    // in the same process does not carry over.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    auto first = OpenAudioDevice();
    auto second = OpenAudioDevice();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(second.get()), nullptr);
    EXPECT_NE(log.find("No sound device"), std::string::npos) << log;
    // Equal first and last positions mean a single occurrence. Both searches would also agree on
    // npos if the text were absent, so the check above is needed too.
    EXPECT_EQ(log.find("No sound device"), log.rfind("No sound device")) << log;
}

// SDL's dummy driver mixes for real without speakers, so this runs the device path end to end.
TEST(DeviceAudioTest, DevicePlaysPitchesAndStops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = OpenAudioDevice();
    ASSERT_EQ(dynamic_cast<SilentAudioBackend*>(device.get()), nullptr) << "the dummy driver did not open";

    const auto sound = device->Load((ContentAudio() / "sfx" / "bomb_explode.ogg").string());
    ASSERT_NE(sound, 0u);
    EXPECT_NEAR(*device->Length(sound), 0.9, 0.01);

    const auto normal = device->Play(sound, 1, 1, false);
    const auto high = device->Play(sound, 0.5f, 2, true);
    ASSERT_NE(normal, 0u);
    ASSERT_NE(high, 0u);
    EXPECT_NE(normal, high);
    EXPECT_TRUE(device->IsPlaying(normal));
    EXPECT_TRUE(device->IsPlaying(high));
    // Pausing keeps the voice and its id alive: IsPlaying stays true until Stop.
    device->Pause(high);
    EXPECT_TRUE(device->IsPlaying(high));
    device->Stop(high);
    EXPECT_FALSE(device->IsPlaying(high));
    EXPECT_TRUE(device->IsPlaying(normal));

    // Far more voices than channels: the newest always gets one, the oldest give way.
    AudioBackend::VoiceId last = 0;
    // Pitch climbs from 1.00 to 1.99 over the hundred plays. `normal` started before them, so it
    // is among the first to lose its channel.
    for (int i = 0; i < 100; ++i)
        last = device->Play(sound, 1, 1.0f + i * 0.01f, false);
    EXPECT_TRUE(device->IsPlaying(last));
    EXPECT_FALSE(device->IsPlaying(normal));

    testing::internal::CaptureStderr();
    EXPECT_EQ(device->Load("no/such/file.ogg"), 0u);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no/such/file.ogg"), std::string::npos);
    // An id of 0, as a failed Load returns, may be passed to Play and gives voice 0.
    EXPECT_EQ(device->Play(0, 1, 1, false), 0u);
}

// Music is read from its file as it plays; the device keeps one such stream.
TEST(DeviceAudioTest, MusicStreamsOneTrackAtATime) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = OpenAudioDevice();
    ASSERT_EQ(dynamic_cast<SilentAudioBackend*>(device.get()), nullptr) << "the dummy driver did not open";

    const auto title = device->LoadStream((ContentAudio() / "bgm" / "title.ogg").string());
    const auto play = device->LoadStream((ContentAudio() / "bgm" / "play.ogg").string());
    const auto effect = device->Load((ContentAudio() / "sfx" / "bomb_explode.ogg").string());
    ASSERT_NE(title, 0u);
    ASSERT_NE(play, 0u);
    EXPECT_NEAR(*device->Length(title), 57.6, 0.05);

    const auto first = device->Play(title, 1, 1, true);
    // The effect starts before the change of track, so the later check can show that the change
    // leaves it running.
    const auto shot = device->Play(effect, 1, 1, false);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(device->IsPlaying(first));
    device->Pause(first);
    EXPECT_TRUE(device->IsPlaying(first));
    device->Resume(first);

    // No Stop comes first: playing another stream is itself what ends `first`.
    const auto second = device->Play(play, 0.5f, 1, true);
    EXPECT_NE(second, first);
    EXPECT_FALSE(device->IsPlaying(first)) << "the stream went to the next track";
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_TRUE(device->IsPlaying(shot)) << "effects play beside the stream";
    device->Stop(first);  // an ended voice: no effect on the one that sounds
    EXPECT_TRUE(device->IsPlaying(second));
    device->Stop(second);
    EXPECT_FALSE(device->IsPlaying(second));

    testing::internal::CaptureStderr();
    EXPECT_EQ(device->LoadStream("no/such/file.ogg"), 0u);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no/such/file.ogg"), std::string::npos);
}

TEST(SoundFileLengthTest, ReadsWavAndOggHeaders) {
    test::TempFolder folder;
    test::WriteWav(folder.path() / "half.wav", 4000, 8000);
    // 4000 frames at 8000 a second are exactly 0.5 s, hence the strict comparison.
    EXPECT_DOUBLE_EQ(*SoundFileLength((folder.path() / "half.wav").string()), 0.5);

    // Every sound the game ships has a plausible length.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentAudio())) {
        if (entry.path().extension() != ".ogg")
            continue;
        const auto length = SoundFileLength(entry.path().string());
        ASSERT_TRUE(length) << entry.path();
        EXPECT_GT(*length, 0.01) << entry.path();
        EXPECT_LT(*length, 60) << entry.path();
    }
    EXPECT_NEAR(*SoundFileLength((ContentAudio() / "bgm" / "title.ogg").string()), 57.6, 0.01);

    // Files that are not sounds, or are cut short, have no length.
    std::ofstream(folder.path() / "text.wav") << "RIFF....WAVEnothing here";
    // Each temporary stream closes at the end of its statement, so the bytes are written out
    // before the lengths are read. This file ends right after the four-byte mark that opens an Ogg
    // page.
    std::ofstream(folder.path() / "cut.ogg") << "OggS";
    for (const char* name : {"text.wav", "cut.ogg", "absent.ogg"})
        EXPECT_FALSE(SoundFileLength((folder.path() / name).string())) << name;
}

}  // namespace
}  // namespace engine
