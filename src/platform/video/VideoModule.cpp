/*
 * Loads the video library on first need and passes requests to open a clip to its entry function.
 * The outcome of the single attempt is kept for the process, with its error text, so a failed load
 * is not tried again and a file set afterwards has no effect. The library is never unloaded,
 * because the decoders it hands out run its code.
 */
#include <mutex>
#include <system_error>

#include <dlfcn.h>

#include "platform/video/VideoDecoder.h"

namespace platform::video {
namespace {

struct Module {
    std::filesystem::path file;
    bool tried = false;
    VideoModuleOpen open = nullptr;
    std::string error;
};

Module& module() {
    static Module m;
    return m;
}

// The module sits beside the running program.
std::filesystem::path DefaultFile() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path() : self.parent_path()) / "libgorpy_video.so";
}

bool Load() {
    Module& m = module();
    if (m.tried)
        return m.open != nullptr;
    // Set before the attempt, so that each way out below counts as tried.
    m.tried = true;
    if (m.file.empty())
        m.file = DefaultFile();
    // Resolving all symbols now makes an unmet dependency fail here instead of in the middle of a
    // clip.
    void* handle = dlopen(m.file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        m.error = std::string("the video module is missing: ") + (why ? why : m.file.string());
        return false;
    }
    m.open = reinterpret_cast<VideoModuleOpen>(dlsym(handle, kVideoModuleEntry));
    if (!m.open)
        m.error = "the video module has no entry: " + m.file.string();
    return m.open != nullptr;
}

}  // namespace

void SetVideoModuleFile(std::filesystem::path file) {
    module().file = std::move(file);
}

bool VideoModuleAvailable() {
    return Load();
}

std::unique_ptr<VideoDecoder> OpenVideo(const std::filesystem::path& file, std::string* error) {
    if (!Load()) {
        if (error)
            *error = module().error;
        return nullptr;
    }
    char reason[256] = {};
    // The caller owns the decoder; its virtual destructor lets it be deleted through the
    // interface.
    std::unique_ptr<VideoDecoder> decoder(module().open(file.c_str(), reason, sizeof(reason)));
    if (!decoder && error)
        *error = reason;
    return decoder;
}

}  // namespace platform::video
