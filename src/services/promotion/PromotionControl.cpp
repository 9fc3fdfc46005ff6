/*
 * Keeps one process-wide promotion list and answers queries on it. CheckData leads through
 * FetchData and RequestUtil::Text to Parse, which alone changes the shared state. The queries give
 * none until Parse has stored at least one entry, so a caller runs CheckData and waits for its
 * callback first. Installed and marked states are not part of the list: they are asked from
 * EngineUtil and EncryptedPrefStore on each call.
 */
#include "services/promotion/PromotionControl.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/math/MathUtil.h"
#include "services/http/RequestUtil.h"
#include "services/providers/StreamingAssetUtil.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Tavik::PromotionControl {
namespace {

// ready and data differ when a text arrived but gave no usable entry: ready is then true and data
// false.
struct State {
    bool ready = false;
    bool data = false;
    std::vector<PromotionInfo> entries;
};

State& state() {
    static State s;
    return s;
}

// Takes a plain function pointer, so the predicates cannot capture; the reward they compare with
// is passed through as type. Predicates that ignore it are given an empty value. Document order is
// kept.
std::vector<PromotionInfo> Filter(bool (*keep)(const PromotionInfo&, PromotionReward), PromotionReward type) {
    std::vector<PromotionInfo> out;
    for (const auto& info : state().entries)
        if (keep(info, type))
            out.push_back(info);
    return out;
}

}  // namespace

bool isReady() {
    return state().ready;
}
bool hasData() {
    return state().data;
}
const std::vector<PromotionInfo>& infos() {
    return state().entries;
}

bool Parse(const std::optional<std::string>& text) {
    State& s = state();
    // No text at all resets both flags but leaves the entries in place; the optional-returning
    // queries hide them because they test data first.
    if (!text || text->empty()) {
        s.ready = false;
        s.data = false;
        return false;
    }
    s.ready = true;
    try {
        const JsonValue document = JsonValue::Parse(*text);
        const std::string self = EngineUtil::GetApplicationID();
        // Built aside and moved into the state only after the last entry was read, so an exception
        // halfway never leaves a partly filled list.
        std::vector<PromotionInfo> kept;
        for (const auto& entry : Json::JsonExtensions::GetDictionaryList(document.AsMap(), "p")) {
            // Throwing abandons the whole list instead of skipping the one entry.
            if (!entry)
                throw JsonError("an entry of the promotion list is null");
            PromotionInfo info(*entry);
            if (info.appBundleId != self)
                kept.push_back(std::move(info));
        }
        s.entries = std::move(kept);
        s.data = !s.entries.empty();
    } catch (const std::exception& e) {
        engine::Log::Warning("[TAVIK::PromotionControl] Parse:: {}", e.what());
        s.data = false;
    }
    return s.data;
}

void FetchData(const std::string& url, const std::string& cacheFilepath, DoneCallback callback) {
    RequestUtil::Text(url, cacheFilepath, RequestUtil::TextCallback([callback](const std::optional<std::string>& text) {
                          callback(Parse(text));
                      }));
}

void FetchData(const std::string& url, DoneCallback callback) {
    // With an empty cache path, Text neither looks for a cache file nor writes one.
    FetchData(url, std::string(), std::move(callback));
}

void CheckData(const std::string& url, DoneCallback callback) {
    if (hasData()) {
        callback(true);
        return;
    }
    // Read before the fetch and captured by value, because the callback may run long after this
    // function has returned.
    const std::string oldPath = EncryptedPrefStore::GetString(PROMOTION_CACHE, "");
    const std::string newPath = RequestUtil::GetCacheFilepath(url);
    FetchData(url, newPath, DoneCallback([callback, url, oldPath, newPath](bool fetched) {
                  if (!fetched) {
                      callback(false);
                      return;
                  }
                  // When the address is unchanged both paths are equal, and removing the old file
                  // would delete the cache now in use.
                  if (!oldPath.empty() && oldPath != newPath) {
                      // A failed removal is only logged, so the new address and path are stored
                      // anyway and the caller still gets an answer.
                      try {
                          // Refused, with a warning, outside the persistent data folder.
                          StreamingAssetUtil::RemoveFile(oldPath);
                      } catch (const std::exception& e) {
                          engine::Log::Warning("[TAVIK::PromotionControl] CheckData:: {}", e.what());
                      }
                  }
                  EncryptedPrefStore::SetString(PROMOTION_URL, url);
                  EncryptedPrefStore::SetString(PROMOTION_CACHE, newPath);
                  callback(hasData());
              }));
}

std::optional<PromotionInfo> Get(bool notInstalled) {
    if (!hasData())
        return std::nullopt;
    const auto& all = state().entries;
    // Dereferencing is valid because GetNotInstalled returns none only without data, which was
    // ruled out above.
    std::vector<PromotionInfo> candidates = notInstalled ? *GetNotInstalled() : all;
    if (candidates.empty())
        candidates = all;
    if (candidates.empty())
        return std::nullopt;
    // Reached with the full list too when nothing is left to install, so a list of one entry
    // returns that entry even if its app is installed.
    if (candidates.size() == 1)
        return candidates.front();
    if (notInstalled) {
        const auto free = *GetNotInstalled();
        if (free.empty())
            return std::nullopt;
        return ListExtension::Choice(free);
    }
    // Each weight is capped so that their sum stays an int whatever the server sends.
    const int cap = (INT_MAX - 1) / static_cast<int>(all.size());
    std::vector<int> weights;
    int sum = 0;
    for (const auto& info : all) {
        // With 3 entries the cap is 715827882, and three capped weights add up to 2147483646, one
        // below INT_MAX. The lower bound gives every entry a chance.
        weights.push_back(std::clamp(info.weight, 1, cap));
        sum += weights.back();
    }
    // The clamp keeps the index inside the list whatever RandomChoice returns; the list is not
    // empty here.
    const int index = std::clamp(MathUtil::RandomChoice(weights, sum), 0, static_cast<int>(all.size()) - 1);
    return all[static_cast<std::size_t>(index)];
}

std::optional<PromotionInfo> Get(std::string_view appId) {
    if (!hasData())
        return std::nullopt;
    for (const auto& info : state().entries)
        if (info.appId == appId)
            return info;
    return std::nullopt;
}

std::optional<PromotionInfo> Get(const std::string& appId) {
    return Get(std::string_view(appId));
}

std::optional<PromotionInfo> Get(const char* appId) {
    // The text must not be null, since string_view measures its length by reading it.
    return Get(std::string_view(appId));
}

std::optional<std::vector<PromotionInfo>> GetNotInstalled() {
    if (!hasData())
        return std::nullopt;
    return Filter([](const PromotionInfo& info, PromotionReward) { return !IsInstalled(info); }, {});
}

std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type) {
    if (!hasData())
        return std::nullopt;
    return Filter([](const PromotionInfo& info, PromotionReward t) { return info.reward == t; }, type);
}

std::optional<std::vector<PromotionInfo>> GetAll(bool hasExtra) {
    (void)hasExtra;
    if (!hasData())
        return std::nullopt;
    return Filter([](const PromotionInfo& info, PromotionReward) { return !info.extra.empty(); }, {});
}

std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type, bool hasExtra) {
    (void)hasExtra;
    if (!hasData())
        return std::nullopt;
    return Filter([](const PromotionInfo& info, PromotionReward t) { return info.reward == t && !info.extra.empty(); },
                  type);
}

bool IsInstalled(const PromotionInfo& info) {
    return EngineUtil::IsInstalled(info.appId);
}

bool IsMarked(std::string_view appId) {
    // Each app has its own stored key; a missing key reads as 0 and so as not marked.
    return EncryptedPrefStore::GetInt("_XP_" + std::string(appId), 0) == 1;
}

void MarkApp(std::string_view appId) {
    EncryptedPrefStore::SetInt("_XP_" + std::string(appId), 1);
}

}  // namespace Tavik::PromotionControl
