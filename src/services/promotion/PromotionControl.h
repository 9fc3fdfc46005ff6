#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "services/promotion/PromotionInfo.h"

/// The list of the maker's other apps that the game advertises, fetched once per process and
/// cached for the day in a file named after the MD5 of its address (the address carries the
/// date). Entries for this app itself are dropped; one entry at a time is handed out by weight.
namespace Tavik::PromotionControl {

inline constexpr std::string_view PROMOTION_URL = "_PROMOTION_URL";
inline constexpr std::string_view PROMOTION_CACHE = "_PROMOTION_CACHE";

using DoneCallback = engine::Callback<bool>;

/// A list text has arrived in this process.
bool isReady();
/// The list holds at least one entry.
bool hasData();
/// The entries in document order, this app removed.
const std::vector<PromotionInfo>& infos();

/// Loads the list unless it is loaded already (then answers true at once, whatever the address).
/// After a successful fetch the previous day's cache file is deleted, only inside the persistent
/// data folder, and the address and its cache path are stored.
void CheckData(const std::string& url, DoneCallback callback);
/// Fetches the list text (from `cacheFilepath` when that file exists) and answers `hasData`.
void FetchData(const std::string& url, const std::string& cacheFilepath, DoneCallback callback);
void FetchData(const std::string& url, DoneCallback callback);

/// One entry, or none without data. With `notInstalled`, a uniform pick among the apps that are
/// not installed (none when every app of several is); otherwise a pick by weight, in which entry
/// k comes with probability weight(k)/(S+1) and the last with (weight(last)+1)/(S+1).
std::optional<PromotionInfo> Get(bool notInstalled);
/// The first entry with that store identifier.
std::optional<PromotionInfo> Get(std::string_view appId);
std::optional<PromotionInfo> Get(const std::string& appId);
/// Keeps a literal from choosing the flag form.
std::optional<PromotionInfo> Get(const char* appId);
/// None without data.
std::optional<std::vector<PromotionInfo>> GetNotInstalled();
std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type);
/// The entries with a non-empty `extra`, whatever the flag says.
std::optional<std::vector<PromotionInfo>> GetAll(bool hasExtra);
std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type, bool hasExtra);

bool IsInstalled(const PromotionInfo& info);
bool IsMarked(std::string_view appId);
void MarkApp(std::string_view appId);

/// Reads a list text as a fetch does and answers `hasData`.
bool Parse(const std::optional<std::string>& text);

}  // namespace Tavik::PromotionControl
