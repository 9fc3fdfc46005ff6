// The shipped sounds as a player meets them: every file of the index decodes and none clips, the items
// of a category sound equally loud, the music loops without a click, and every sound that the content
// or the code names is in the index, in the category that names it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/SoundIndex.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

std::filesystem::path ContentDir() {
    return GORPY_CONTENT_DIR;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A sound as the device plays it: two channels of floats at the device's rate.
struct Decoded {
    std::vector<float> left, right;
};

/// Decodes through the sound library on its silent driver, which mixes for real without speakers.
class Decoder {
public:
    Decoder() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) == 0;
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (open)
            Mix_QuerySpec(&frequency, &format, &channels);
        open = open && frequency == kRate && format == AUDIO_F32SYS && channels == 2;
    }
    ~Decoder() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool ready() const { return open; }

    std::optional<Decoded> Decode(const std::filesystem::path& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk)
            return std::nullopt;
        const auto* data = reinterpret_cast<const float*>(chunk->abuf);
        const std::size_t frames = chunk->alen / (2 * sizeof(float));
        Decoded sound;
        sound.left.reserve(frames);
        sound.right.reserve(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            sound.left.push_back(data[2 * i]);
            sound.right.push_back(data[2 * i + 1]);
        }
        Mix_FreeChunk(chunk);
        return sound;
    }

private:
    bool open = false;
};

/// One second-order section, run over a whole channel.
std::vector<double> Biquad(const std::vector<double>& x, const double b[3], const double a[2]) {
    std::vector<double> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double v = b[0] * x[i] + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
        x2 = x1, x1 = x[i], y2 = y1, y1 = v;
        y[i] = v;
    }
    return y;
}

/// The ear's weighting: a shelf lifting what lies above 1.7 kHz by 4 dB, and a cut below 38 Hz.
std::vector<double> Weighted(const std::vector<float>& channel) {
    const double pi = std::acos(-1.0);
    std::vector<double> x(channel.begin(), channel.end());
    {
        const double A = std::pow(10.0, 4.0 / 40), w = 2 * pi * 1681.97 / kRate, c = std::cos(w);
        const double alpha = std::sin(w) / (2 * 0.7072), sq = 2 * std::sqrt(A) * alpha;
        const double a0 = (A + 1) - (A - 1) * c + sq;
        const double b[3] = {A * ((A + 1) + (A - 1) * c + sq) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
                             A * ((A + 1) + (A - 1) * c - sq) / a0};
        const double a[2] = {2 * ((A - 1) - (A + 1) * c) / a0, ((A + 1) - (A - 1) * c - sq) / a0};
        x = Biquad(x, b, a);
    }
    const double w = 2 * pi * 38.13 / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.5003);
    const double a0 = 1 + alpha;
    const double b[3] = {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0};
    const double a[2] = {-2 * c / a0, (1 - alpha) / a0};
    return Biquad(x, b, a);
}

/// Loudness in LU below full scale: over the whole sound for music; for a short sound, over its
/// loudest 0.4 s (a shorter sound counts as padded with silence), which is how loud it strikes the ear.
double Loudness(const Decoded& sound, bool whole) {
    std::vector<double> power(sound.left.size());
    for (const auto* channel : {&sound.left, &sound.right}) {
        const std::vector<double> w = Weighted(*channel);
        for (std::size_t i = 0; i < w.size(); ++i)
            power[i] += w[i] * w[i];
    }
    double loudest = 0;
    if (whole) {
        for (double p : power)
            loudest += p;
        loudest /= double(power.size());
    } else {
        const std::size_t window = kRate * 4 / 10;
        std::vector<double> sum(power.size() + 1);
        for (std::size_t i = 0; i < power.size(); ++i)
            sum[i + 1] = sum[i] + power[i];
        for (std::size_t start = 0; start == 0 || start + window <= power.size(); start += window / 4) {
            const std::size_t end = std::min(power.size(), start + window);
            loudest = std::max(loudest, (sum[end] - sum[start]) / double(window));
        }
    }
    return -0.691 + 10 * std::log10(std::max(loudest, 1e-12));
}

struct Item {
    std::string category;
    SoundItem info;
    bool music = false;
};

std::vector<Item> IndexItems() {
    Resources::SetRoot(ContentDir());
    SoundIndex index;
    EXPECT_TRUE(Resources::ReadSettings("SoundIndex", index));
    std::vector<Item> items;
    for (const SoundCategory& category : index.categories)
        for (const SoundItem& item : category.items)
            items.push_back({category.name, item, category.name == "BGM"});
    return items;
}

TEST(SoundContentTest, EveryFileDecodesWithoutClippingAndEachCategoryIsLevel) {
    const Decoder decoder;
    ASSERT_TRUE(decoder.ready()) << SDL_GetError();
    const std::vector<Item> items = IndexItems();
    ASSERT_GT(items.size(), 30u);

    std::map<std::string, std::vector<std::pair<std::string, double>>> levels;
    for (const Item& item : items) {
        const auto sound = decoder.Decode(ContentDir() / item.info.file);
        ASSERT_TRUE(sound) << item.info.file << ": " << Mix_GetError();
        ASSERT_GT(sound->left.size(), std::size_t(kRate / 50)) << item.info.file;
        float peak = 0;
        for (const auto* channel : {&sound->left, &sound->right})
            for (float v : *channel)
                peak = std::max(peak, std::abs(v));
        // Clipping shows as samples at full scale, so a peak must stay clear of it.
        EXPECT_LT(20 * std::log10(peak), -0.2) << item.info.file << " peaks at " << peak;
        EXPECT_GT(peak, 0.05f) << item.info.file << " is all but silent";
        const double level = Loudness(*sound, item.music) + 20 * std::log10(std::max(item.info.volume, 1e-6f));
        levels[item.category].emplace_back(item.info.name, level);
    }
    // Within a category every item sounds as loud as the middle one, give or take 1.5 LU.
    for (auto& [category, list] : levels) {
        std::vector<double> sorted;
        for (const auto& [name, level] : list)
            sorted.push_back(level);
        std::sort(sorted.begin(), sorted.end());
        const double middle = sorted[sorted.size() / 2];
        for (const auto& [name, level] : list)
            EXPECT_NEAR(level, middle, 1.5) << category << " " << name;
    }
}

TEST(SoundContentTest, MusicLoopsWithoutAClick) {
    const Decoder decoder;
    ASSERT_TRUE(decoder.ready()) << SDL_GetError();
    int loops = 0;
    for (const Item& item : IndexItems()) {
        if (!item.music)
            continue;
        ++loops;
        const auto sound = decoder.Decode(ContentDir() / item.info.file);
        ASSERT_TRUE(sound) << item.info.file;
        for (const auto* channel : {&sound->left, &sound->right}) {
            const std::vector<float>& x = *channel;
            const std::size_t n = x.size();
            ASSERT_GT(n, std::size_t(10 * kRate)) << item.info.file;
            // Looping plays the first sample after the last: that step must be no larger than the
            // steps between neighbours on either side of the seam.
            float local = 0;
            for (std::size_t k = 1; k < 64; ++k)
                local = std::max({local, std::abs(x[k] - x[k - 1]), std::abs(x[n - k] - x[n - k - 1])});
            EXPECT_LE(std::abs(x[0] - x[n - 1]), 1.5f * local + 1e-4f) << item.info.file;
            // Nor may the loop fade out and start again loud: the tenth of a second on each side of
            // the seam sounds at about the same level.
            double before = 0, after = 0;
            for (std::size_t k = 0; k < kRate / 10; ++k) {
                after += double(x[k]) * x[k];
                before += double(x[n - 1 - k]) * x[n - 1 - k];
            }
            EXPECT_LT(std::abs(10 * std::log10((after + 1e-12) / (before + 1e-12))), 10.0) << item.info.file;
        }
    }
    EXPECT_GE(loops, 2) << "the title and play music";
}

/// Every sound name the code or the content plays, with the category it is named in when the content
/// names one.
std::map<std::string, std::set<std::string>> NamedSounds() {
    std::map<std::string, std::set<std::string>> named;
    const std::regex item(R"re(itemId:\s*"?([A-Za-z0-9_]+))re");
    const std::regex withCategory(R"re(categoryName:\s*"?([A-Za-z0-9_]+)"?\s*,\s*itemId:\s*"?([A-Za-z0-9_]+))re");
    const std::regex particle(R"re((birthSound|deathSound):\s*"?([A-Za-z0-9_]+))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentDir())) {
        if (entry.path().extension() != ".yaml" || entry.path().filename() == "SoundIndex.yaml")
            continue;
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), item), end; m != end; ++m)
            named[(*m)[1]];
        for (std::sregex_iterator m(text.begin(), text.end(), withCategory), end; m != end; ++m)
            named[(*m)[2]].insert((*m)[1]);
        for (std::sregex_iterator m(text.begin(), text.end(), particle), end; m != end; ++m)
            named[(*m)[2]];
    }
    // The code names its sounds as literals, and the combo sounds by a number pattern from 01 to 15.
    const std::regex literal(R"re("((?:SFX|UI|BGM)_[A-Za-z0-9_]*)(\{0:00\})?")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentDir().parent_path() / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
            if (!(*m)[2].matched) {
                named[(*m)[1]];
                continue;
            }
            for (int step = 1; step <= 15; ++step)
                named[(*m)[1].str() + (step < 10 ? "0" : "") + std::to_string(step)];
        }
    }
    return named;
}

TEST(SoundContentTest, EverySoundNamedByTheContentOrTheCodeIsInTheIndex) {
    std::map<std::string, std::string> categoryOf;
    for (const Item& item : IndexItems())
        categoryOf[item.info.name] = item.category;
    const auto named = NamedSounds();
    for (const char* expected : {"UI_click", "BGM_title", "SFX_VX_gorpy_shoot", "SFX_merge15", "UI_coin"})
        EXPECT_TRUE(named.count(expected)) << expected << " was not found by the search";
    for (const auto& [name, categories] : named) {
        const auto found = categoryOf.find(name);
        if (found == categoryOf.end()) {
            ADD_FAILURE() << name << " is named but not in the sound index";
            continue;
        }
        for (const std::string& category : categories)
            EXPECT_EQ(category, found->second) << name << " is named in the wrong category";
    }
}

}  // namespace
}  // namespace engine
