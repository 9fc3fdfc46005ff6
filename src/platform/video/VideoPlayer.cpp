/*
 * Plays a clip by holding one decoded picture ahead of the one on show. Preparing shows the first
 * picture and decodes the second; each game frame then advances the clock and shows the pictures
 * that have come due. The flag for a waiting picture must follow every decode, since showing a
 * picture moves its pixels out.
 */
#include "platform/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/TextureWidget.h"

namespace platform::video {

namespace {
// A frame of the game decodes at most this many pictures, so that a stall never turns into a
// long catch-up.
constexpr int kMostPicturesAFrame = 8;
}  // namespace

void VideoPlayer::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("url", url)("isLooping", isLooping)("targetTexture", targetTexture);
}

bool VideoPlayer::Prepare() {
    // The same clip already open keeps its position, which is how playing after a pause resumes. A
    // changed url opens the new clip from its start.
    if (decoder && openedUrl == url)
        return true;
    decoder.reset();
    hasNext = false;
    clock = 0;
    std::string error;
    decoder = OpenVideo(url, &error);
    if (!decoder) {
        engine::Log::Info("[VideoPlayer] {}: {}", url, error);
        errorReceived.Dispatch(error);
        return false;
    }
    openedUrl = url;
    if (!Decode()) {
        decoder.reset();
        errorReceived.Dispatch("the clip has no picture");
        return false;
    }
    Show(std::move(next));
    hasNext = Decode();
    return true;
}

void VideoPlayer::Play() {
    if (!Prepare())
        return;
    playing = true;
}

void VideoPlayer::Pause() {
    playing = false;
}

// The last picture, its texture and the count of pictures shown are kept; only the decoder and the
// position go.
void VideoPlayer::Stop() {
    playing = false;
    decoder.reset();
    openedUrl.clear();
    hasNext = false;
    clock = 0;
}

// False means the end of the clip or a damaged one; the player treats both as the end of the pass.
bool VideoPlayer::Decode() {
    return decoder && decoder->Next(next);
}

void VideoPlayer::Frame() {
    if (!playing || !decoder)
        return;
    clock += engine::Time::unscaledDeltaTime();
    for (int i = 0; i < kMostPicturesAFrame; ++i) {
        if (!hasNext) {
            if (!isLooping) {
                playing = false;
                return;
            }
            // Back to the start: the clock begins its pass again.
            if (!decoder->Rewind() || !Decode()) {
                playing = false;
                return;
            }
            clock = 0;
            hasNext = true;
        }
        // With the clock at 0.10 and pictures at 0.04, 0.08 and 0.12, the first two are shown and
        // the third waits.
        if (next.time > clock)
            return;
        Show(std::move(next));
        hasNext = Decode();
    }
}

void VideoPlayer::Show(VideoFrame frame) {
    current = std::move(frame);
    ++shown;
    if (!engine::gfx::Graphics::exists())
        return;
    // The texture is reused while the size stays the same, so its holders see new pictures without
    // being set again.
    if (!picture || picture->width() != current.width || picture->height() != current.height)
        picture = engine::gfx::Texture::Create(current.width, current.height);
    // Clips are opaque, so their straight and premultiplied pixels are the same.
    picture->Update(0, 0, current.width, current.height, current.rgba.data());
    if (auto* widget = targetTexture.TryGet(); widget && widget->texture() != picture)
        widget->setTexture(picture);
}

void VideoPlayer::Destroyed() {
    Stop();
}

}  // namespace platform::video
