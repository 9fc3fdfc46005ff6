#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine::test {

/// A folder of its own under the system's temporary folder, removed with the fixture.
class TempFolder {
public:
    TempFolder() : root(std::filesystem::temp_directory_path() / ("gorpy-audio-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(root);
    }
    ~TempFolder() { std::filesystem::remove_all(root); }
    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

/// Writes a silent 16-bit mono PCM WAV of `frames` frames at `rate`.
inline void WriteWav(const std::filesystem::path& file, std::uint32_t frames, std::uint32_t rate = 8000) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);  // bytes a second
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out << std::string(bytes, '\0');
}

}  // namespace engine::test
