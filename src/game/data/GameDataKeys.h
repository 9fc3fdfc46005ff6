/*
 * Names the entries of the preference store that hold the player's state, shared by the sources
 * that read and write it. Most constants are complete keys, while a few are prefixes or patterns
 * that the caller completes with a name or an id. The strings identify data already saved on
 * players' devices, so changing one makes the old value unreachable and its default is read
 * instead.
 */
#pragma once

#include <string_view>

/// The keys under which the player's state is stored.
namespace GameDataKeys {

inline constexpr std::string_view USE_SFX = "_USE_SFX";
inline constexpr std::string_view USE_BGM = "_USE_BGM";
inline constexpr std::string_view USE_VIBRATE = "_USE_VIBRATE";
inline constexpr std::string_view NO_ADS = "_NO_ADS";
inline constexpr std::string_view WAIT_INTERSTITIAL_COUNT = "_WAIT_INTERSTITIAL_COUNT";
inline constexpr std::string_view COIN = "_COIN";
// Queued amounts have keys of their own, apart from the balances, so a reward not yet applied
// survives a restart.
inline constexpr std::string_view COIN_QUEUE = "_COIN_QUEUE";
inline constexpr std::string_view ITEM_BOMB = "_ITEM_BOMB";
inline constexpr std::string_view ITEM_MISSILE = "_ITEM_MISSILE";
inline constexpr std::string_view ITEM_BOMB_QUEUE = "_ITEM_BOMB_QUEUE";
inline constexpr std::string_view ITEM_MISSILE_QUEUE = "_ITEM_MISSILE_QUEUE";
inline constexpr std::string_view UNITS = "_UNITS";
inline constexpr std::string_view SELECTED_UNIT = "_SELECTED_UNIT";
// Holds the owned units not yet marked as seen, as an integer array like the full list of units.
inline constexpr std::string_view NEW_UNITS = "_NEW_UNITS";
inline constexpr std::string_view LAST_PLAYED_LEVEL = "_LAST_PLAYED_LEVEL";
inline constexpr std::string_view LAST_CLEARED_LEVEL = "_LAST_CLEARED_LEVEL";
inline constexpr std::string_view SCORE_BEST = "_SCORE_BEST";
inline constexpr std::string_view HEART = "_HEART";
inline constexpr std::string_view STARS = "_STARS";
inline constexpr std::string_view CLAIMED_REWARD_LEVEL = "_CLAIMED_REWARD_LEVEL";
inline constexpr std::string_view CLAIMED_REWARD_STAR = "_CLAIMED_REWARD_STAR";
inline constexpr std::string_view AGREEMENT_SHOW = "_AGREEMENT_SHOW";
/// Followed by a tutorial type name.
inline constexpr std::string_view TUTORIAL = "_TUTORIAL__";
inline constexpr std::string_view FIRST_CLEAR = "_FIRST_CLEAR";
inline constexpr std::string_view SECOND_START = "_SECOND_START";
// Holds the text "Y" once confirmed, unlike the flags stored as the number 1.
inline constexpr std::string_view REVIEW_CONFIRMED_VERSION = "_REVIEW_CONFIRMED_VERSION";
inline constexpr std::string_view REVIEW_COUNT = "_REVIEW_COUNT";
// A timestamp as an integer, written when the review wait is reset.
inline constexpr std::string_view REVIEW_OPEN_TIME = "_REVIEW_OPEN_TIME";
inline constexpr std::string_view REVIEW_EX_FIRST_CLEAR_STAGE = "_REVIEW_EX_FIRST_CLEAR_STAGE";
/// Followed by a location name.
inline constexpr std::string_view CROSSPROMOTION_COUNT = "_CROSSPROMOTION_COUNT_";
/// With the product id for {0}.
inline constexpr std::string_view AD_VIEW_PROD = "_AD_VIEW_PROD_{0}";
inline constexpr std::string_view GAMEDATA = "_GAMEDATA";

}  // namespace GameDataKeys
