#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

/// Seeded variants of a valid input, for feeding readers what a damaged file, a foreign writer or
/// a hostile server could hand them: bits flipped, the text cut short or extended, bytes replaced,
/// a piece repeated, a token of the input's own grammar put in or left out, and now and then
/// random bytes altogether. The same seed gives the same variants.
class Mutator {
public:
    explicit Mutator(unsigned seed, std::vector<std::string> tokens = {}) : rng(seed), tokens(std::move(tokens)) {}

    /// How many variants each test feeds in: `GORPY_MUTATIONS` when set (a long run), else `ci`.
    static int Count(int ci) {
        const char* value = std::getenv("GORPY_MUTATIONS");
        return value && *value ? std::atoi(value) : ci;
    }

    std::string operator()(const std::string& valid) {
        std::string s = valid;
        const int edits = 1 + Below(4);
        for (int i = 0; i < edits; ++i)
            Edit(s);
        return s;
    }
    std::vector<std::uint8_t> operator()(const std::vector<std::uint8_t>& valid) {
        const std::string s = (*this)(std::string(valid.begin(), valid.end()));
        return {s.begin(), s.end()};
    }

    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); }

private:
    void Edit(std::string& s) {
        const auto at = [&] { return static_cast<std::size_t>(Below(static_cast<int>(s.size()) + 1)); };
        switch (Below(9)) {
            case 0:  // a bit flipped
                if (!s.empty())
                    s[at() % s.size()] ^= static_cast<char>(1 << Below(8));
                break;
            case 1:  // cut short
                s.resize(at());
                break;
            case 2:  // extended with random bytes
                for (int n = Below(16); n >= 0; --n)
                    s += static_cast<char>(rng());
                break;
            case 3:  // a byte replaced by one that readers care about
                if (!s.empty()) {
                    static const char special[] = {0, 1, '\x7f', '\x80', '\xff', '-', '0', '9', '.', ' ', '\n', '"'};
                    s[at() % s.size()] = special[Below(sizeof special)];
                }
                break;
            case 4: {  // a piece repeated
                const std::size_t from = at();
                const std::size_t length = static_cast<std::size_t>(Below(32));
                s.insert(at(), s.substr(from, length));
                break;
            }
            case 5:  // a piece left out
                if (!s.empty()) {
                    const std::size_t from = at() % s.size();
                    s.erase(from, static_cast<std::size_t>(1 + Below(8)));
                }
                break;
            case 6:  // a token of the grammar put in
            case 7:
                if (!tokens.empty())
                    s.insert(at(), tokens[static_cast<std::size_t>(Below(static_cast<int>(tokens.size())))]);
                break;
            default:  // random bytes altogether, now and then
                if (Below(4) == 0) {
                    s.assign(static_cast<std::size_t>(Below(64)), '\0');
                    for (char& c : s)
                        c = static_cast<char>(rng());
                }
                break;
        }
    }

    std::mt19937 rng;
    std::vector<std::string> tokens;
};
