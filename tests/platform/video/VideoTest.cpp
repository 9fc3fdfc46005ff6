/*
 * Tests clip decoding first on its own and then through the player component in a running scene.
 * The decoder hands out pictures one by one with their times, and the player picks the picture
 * that fits the time elapsed over the engine's frames. The clip's two colours tell which second a
 * picture belongs to, so timing and looping can be read from one pixel. Both layers must also
 * report an error when the video module can't be loaded.
 */
#include <fstream>

#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"

namespace video = platform::video;

namespace {
const std::string kClip = std::string(GORPY_TEST_DATA) + "/video/clip.mp4";

/// The clip is red for its first second and blue for its second.
bool IsRed(const video::VideoFrame& f) {
    // Pixel (32, 32) at four bytes per pixel: for a width of 64 the offset is (32 * 64 + 32) * 4 =
    // 8320. The loose colour limits leave room for lossy compression.
    const auto* p = &f.rgba[(32 * f.width + 32) * 4];
    return p[0] > 200 && p[1] < 50 && p[2] < 50;
}
bool IsBlue(const video::VideoFrame& f) {
    const auto* p = &f.rgba[(32 * f.width + 32) * 4];
    return p[0] < 50 && p[1] < 50 && p[2] > 200;
}
}  // namespace

TEST(VideoDecoder, DecodesTheClipsPicturesInOrder) {
    std::string error;
    auto decoder = video::OpenVideo(kClip, &error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->width(), 64);
    EXPECT_EQ(decoder->height(), 64);
    EXPECT_NEAR(decoder->duration(), 2.0, 0.15);
    video::VideoFrame frame;
    std::vector<double> times;
    int red = 0, blue = 0;
    while (decoder->Next(frame)) {
        times.push_back(frame.time);
        // Twenty pictures in two seconds are 0.1 s apart: 0.0 to 0.9 gives ten red ones, 1.1 to
        // 1.9 nine blue ones. The picture at the colour change, 1.0, counts for neither.
        red += frame.time < 0.95 && IsRed(frame);
        blue += frame.time > 1.05 && IsBlue(frame);
    }
    EXPECT_EQ(times.size(), 20u);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_EQ(red, 10);
    EXPECT_EQ(blue, 9);
    ASSERT_TRUE(decoder->Rewind());
    ASSERT_TRUE(decoder->Next(frame));
    EXPECT_TRUE(IsRed(frame));
}

TEST(VideoDecoder, RefusesWhatIsNoClip) {
    const auto junk = std::filesystem::temp_directory_path() / ("gorpy-junk-" + std::to_string(getpid()) + ".mp4");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // OpenVideo reads it.
    std::ofstream(junk) << "<html>not a clip</html>";
    std::string error;
    EXPECT_FALSE(video::OpenVideo(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(video::OpenVideo("/nonexistent/clip.mp4"));
    std::filesystem::remove(junk);
}

TEST(VideoDecoder, WithoutTheModuleNothingOpens) {
    video::SetVideoModuleFile("/nonexistent/libgorpy_video.so");
    std::string error;
    EXPECT_FALSE(video::VideoModuleAvailable());
    EXPECT_FALSE(video::OpenVideo(kClip, &error));
    EXPECT_NE(error.find("video module"), std::string::npos);
}

class VideoPlayerTest : public EngineTest {};

TEST_F(VideoPlayerTest, PlaysInRealTimeAndLoops) {
    auto& player = scene().CreateObject("video").AddComponent<video::VideoPlayer>();
    player.url = kClip;
    player.Play();
    ASSERT_TRUE(player.isPlaying());
    EXPECT_TRUE(IsRed(player.frame()));
    engine::Time::setTimeScale(0);  // a paused game does not stop the clip
    Frames(90);                     // 1.5 s
    EXPECT_TRUE(IsBlue(player.frame()));
    // 90 + 45 frames are 2.25 s, a quarter second into the second pass. The count goes on across
    // the loop and so exceeds the clip's 20 pictures.
    Frames(45);  // past the end: the next pass has begun
    EXPECT_TRUE(IsRed(player.frame()));
    EXPECT_GT(player.framesShown(), 20);

    player.Pause();
    const int shown = player.framesShown();
    Frames(30);
    EXPECT_EQ(player.framesShown(), shown);
}

TEST_F(VideoPlayerTest, WithoutTheModuleThePlayerSaysWhy) {
    video::SetVideoModuleFile("/nonexistent/libgorpy_video.so");
    auto& player = scene().CreateObject("video").AddComponent<video::VideoPlayer>();
    std::string heard;
    // The listener is added before Prepare(), since that call already fails and its error would
    // otherwise go unheard.
    player.errorReceived.Add(engine::Callback<const std::string&>([&](const std::string& e) { heard = e; }));
    player.url = kClip;
    EXPECT_FALSE(player.Prepare());
    player.Play();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(heard.empty());
}
