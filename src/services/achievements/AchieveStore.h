#pragma once

#include <string>
#include <string_view>

/// The progress counters, by item hash, kept in memory and persisted as one text under
/// "_ACHIEVE_STORE": "|hash:counter" for each counter in the order its key was first added
/// ("|22319507:3"). Counters change only in memory until `Flush`.
namespace Tavik::Achievement::AchieveStore {

inline constexpr std::string_view ACHIEVE_STORE = "_ACHIEVE_STORE";

void Init();
/// Replaces the counters with the stored ones. Empty pieces are skipped, and so is a piece that is
/// not two decimal integers joined by ":"; a later piece with the same key replaces the earlier.
void Load();
void Flush();
/// Forgets every counter; writes nothing.
void Clear();
bool Has(int hash);
/// The counter, 0 when there is none.
int Get(int hash);
/// Sets the counter in place, or adds it at the end; returns `progress`.
int Set(int hash, int progress);
int Incr(int hash, int amount);
/// The persisted form of the counters as they are now.
std::string ToText();

}  // namespace Tavik::Achievement::AchieveStore
