#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::video {

/// One decoded picture: RGBA8 rows from the top, and when it is shown, in seconds from the start.
struct VideoFrame {
    int width = 0;
    int height = 0;
    double time = 0;
    std::vector<std::uint8_t> rgba;
};

/// Reads the pictures of one clip in order. Made by the video module, which is loaded on first
/// use; the interface is all that the program sees of it.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Seconds; 0 when the clip does not say.
    virtual double duration() const = 0;
    /// The next picture, or false at the end of the clip (or on a damaged one).
    virtual bool Next(VideoFrame& frame) = 0;
    /// Back to the first picture.
    virtual bool Rewind() = 0;
};

/// Opens a clip through the video module. None, with the reason in `error`, when the module is
/// missing or the file is no clip it can read.
std::unique_ptr<VideoDecoder> OpenVideo(const std::filesystem::path& file, std::string* error = nullptr);
/// Whether the module loads. The first call loads it.
bool VideoModuleAvailable();
/// Uses another module file; for tests, before the first use.
void SetVideoModuleFile(std::filesystem::path file);

/// The module's entry, by which the loader finds it.
inline constexpr const char* kVideoModuleEntry = "gorpy_video_open";
using VideoModuleOpen = VideoDecoder* (*)(const char* file, char* error, std::size_t errorSize);

}  // namespace platform::video
