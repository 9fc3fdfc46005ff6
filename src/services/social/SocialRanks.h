#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "services/social/SocialControl.h"

namespace Tavik {

/// A per-leaderboard cache of ranking results, fetched one board at a time through the game
/// service. The first answer for a board, none included, serves every later fetch of it, whatever
/// range that asks for.
namespace SocialRanks {

using Fetched = engine::Callback<std::optional<SocialControl::UserRanks>>;

/// Ranks `from` to `from + count - 1` of board `id`: at once from the cache, queued while signed
/// in (a board already queued drops the new request, its callback included), else none at once.
void Fetch(const std::string& id, int from = 1, int count = 10, Fetched onFetched = {});
/// Starts the next queued request when none is running.
void StartFetch();

const std::map<std::string, std::optional<SocialControl::UserRanks>>& data();
bool isRunning();

}  // namespace SocialRanks
}  // namespace Tavik
