#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/video/VideoDecoder.h"

namespace engine::gfx {
class Texture;
}
namespace engine::widgets {
class TextureWidget;
}

namespace platform::video {

/// Plays a clip from a local file into a texture, in real time, unaffected by the game's time
/// scale, and shows it on a texture widget when one is set. Without the video module, or with a
/// file that is no clip, nothing plays: `Prepare` answers false and `errorReceived` tells why.
/// Without a window the pictures are decoded but no texture is made.
class VideoPlayer : public engine::Component {
public:
    /// The clip's file.
    std::string url;
    bool isLooping = true;
    /// Where the picture is shown; may be empty.
    engine::Ref<engine::widgets::TextureWidget> targetTexture;
    engine::Relay<const std::string&> errorReceived;

    void Describe(engine::Fields& fields) override;

    /// Opens the clip at `url` and shows its first picture.
    bool Prepare();
    /// Prepares when needed, then plays from where it stood.
    void Play();
    void Pause();
    /// Stops and goes back to the start; the next `Play` prepares again.
    void Stop();

    bool isPlaying() const { return playing; }
    /// Seconds played of the current pass.
    double time() const { return clock; }
    /// Pictures shown so far.
    int framesShown() const { return shown; }
    const VideoFrame& frame() const { return current; }
    const std::shared_ptr<engine::gfx::Texture>& texture() const { return picture; }

protected:
    void Frame() override;
    void Destroyed() override;

private:
    void Show(VideoFrame frame);
    bool Decode();

    std::unique_ptr<VideoDecoder> decoder;
    std::string openedUrl;
    VideoFrame current;
    VideoFrame next;
    bool hasNext = false;
    bool playing = false;
    double clock = 0;
    int shown = 0;
    std::shared_ptr<engine::gfx::Texture> picture;
};

}  // namespace platform::video
