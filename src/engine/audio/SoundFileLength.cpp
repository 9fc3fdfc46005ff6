#include "engine/audio/SoundFileLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint64_t Le64(const unsigned char* p) {
    return std::uint64_t(Le32(p)) | std::uint64_t(Le32(p + 4)) << 32;
}

bool Starts(const std::vector<unsigned char>& data, std::size_t at, std::string_view tag) {
    return at + tag.size() <= data.size() && std::memcmp(data.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<double> WavLength(const std::vector<unsigned char>& data) {
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= data.size();) {
        const std::uint32_t size = Le32(&data[at + 4]);
        const std::size_t body = at + 8;
        if (Starts(data, at, "fmt ") && size >= 16 && body + 16 <= data.size())
            byteRate = Le32(&data[body + 8]);
        if (Starts(data, at, "data")) {
            if (byteRate == 0)
                return std::nullopt;
            // A writer that streamed the file may leave the size too large; the bytes present count.
            const std::size_t present = std::min<std::size_t>(size, data.size() - body);
            return double(present) / byteRate;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

// Ogg pages: "OggS", version, flags, granule position (8 bytes), serial, sequence, checksum, segment count,
// segment table, data. The first packet is Vorbis's identification header, which holds the sample rate;
// the last page's granule position is the number of samples.
std::optional<double> OggLength(const std::vector<unsigned char>& data) {
    constexpr std::size_t header = 27;
    if (data.size() < header || data[26] == 0)
        return std::nullopt;
    const std::size_t packet = header + data[26];
    if (!Starts(data, packet, "\x01vorbis") || packet + 16 > data.size())
        return std::nullopt;
    const std::uint32_t rate = Le32(&data[packet + 12]);
    if (rate == 0)
        return std::nullopt;
    for (std::size_t at = data.size() - header + 1; at-- > 0;) {
        if (Starts(data, at, "OggS")) {
            const std::uint64_t samples = Le64(&data[at + 6]);
            if (samples == ~std::uint64_t(0))  // a page on which no packet ends
                continue;
            return double(samples) / rate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> SoundFileLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (Starts(data, 0, "RIFF") && Starts(data, 8, "WAVE"))
        return WavLength(data);
    if (Starts(data, 0, "OggS"))
        return OggLength(data);
    return std::nullopt;
}

}  // namespace engine
