/*
 * Keeps the achievement counters in one process-wide store and converts them to and from a single
 * encrypted preference text. Load clears the memory and replays each parsed piece through Set;
 * Flush writes the whole text again. Set and Incr touch memory alone, so changes since the last
 * Flush are lost if the program ends.
 */
#include "services/achievements/AchieveStore.h"

#include <charconv>
#include <unordered_map>
#include <utility>
#include <vector>

#include "storage/prefs/EncryptedPrefStore.h"
#include "storage/secure/SafeValues.h"

namespace Tavik::Achievement::AchieveStore {
namespace {

// `index` maps a hash to its position in `entries`, which keeps insertion order for the text.
// Entries are not removed one by one, so positions stay right.
struct Counters {
    std::vector<std::pair<int, SafeInt>> entries;
    std::unordered_map<int, std::size_t> index;
};

Counters& Store() {
    static Counters counters;
    return counters;
}

// The whole text must be a number: "12x", "+5" and the empty text are all refused, as is a value
// that does not fit an int.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

void Init() {
    Load();
}

void Load() {
    Clear();
    const std::string text = EncryptedPrefStore::GetString(ACHIEVE_STORE, "");
    std::string_view rest = text;
    // For "|22319507:3" the first piece, before the bar, is empty and skipped; the second gives
    // key 22319507 and counter 3. When no bar is left, `rest` becomes empty and the loop ends
    // after that piece.
    while (!rest.empty()) {
        const auto bar = rest.find('|');
        const std::string_view piece = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        const auto colon = piece.find(':');
        int key, counter;
        if (piece.empty() || colon == std::string_view::npos || !ParseInt(piece.substr(0, colon), key) ||
            !ParseInt(piece.substr(colon + 1), counter))
            continue;
        Set(key, counter);
    }
}

std::string ToText() {
    std::string text;
    for (const auto& [hash, counter] : Store().entries)
        text += "|" + std::to_string(hash) + ":" + std::to_string(counter.Get());
    return text;
}

void Flush() {
    EncryptedPrefStore::SetString(ACHIEVE_STORE, ToText());
}

void Clear() {
    Store() = Counters{};
}

bool Has(int hash) {
    return Store().index.contains(hash);
}

int Get(int hash) {
    auto& s = Store();
    const auto it = s.index.find(hash);
    return it == s.index.end() ? 0 : s.entries[it->second].second.Get();
}

int Set(int hash, int progress) {
    auto& s = Store();
    if (const auto it = s.index.find(hash); it != s.index.end()) {
        s.entries[it->second].second.Reset(progress);
    } else {
        // The size is taken before the entry is appended, so it equals the new entry's position;
        // swapping the two lines would point one past it.
        s.index.emplace(hash, s.entries.size());
        s.entries.emplace_back(hash, SafeInt(progress));
    }
    return progress;
}

// A missing counter reads as 0, so the first increment creates it with `amount`.
int Incr(int hash, int amount) {
    return Set(hash, amount + Get(hash));
}

}  // namespace Tavik::Achievement::AchieveStore
