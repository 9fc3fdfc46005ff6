/*
 * Gives publishers and widgets one shared spelling for each binding key. Each constant's text
 * equals its own identifier, so a name seen in bound data can be searched for directly in the
 * code.
 */
#pragma once

#include <string_view>

/// The names under which the player's state is published to bound widgets. A class so that an
/// editor can offer its constants.
struct BindingDataType {
    // Some keys begin with another whole key, as COIN_BEFORE does with COIN and SCORE_NOW_P with
    // SCORE_NOW, so match them by the full text, not by prefix.
    static constexpr std::string_view COIN = "COIN";
    static constexpr std::string_view COIN_BEFORE = "COIN_BEFORE";
    static constexpr std::string_view COIN_EARNED = "COIN_EARNED";
    static constexpr std::string_view ITEM_BOMB = "ITEM_BOMB";
    static constexpr std::string_view ITEM_MISSILE = "ITEM_MISSILE";
    static constexpr std::string_view HEART = "HEART";
    static constexpr std::string_view LEVEL = "LEVEL";
    static constexpr std::string_view LAST_LEVEL = "LAST_LEVEL";
    static constexpr std::string_view NEXT_LEVEL = "NEXT_LEVEL";
    static constexpr std::string_view NO_ADS = "NO_ADS";
    static constexpr std::string_view PRICE_REVIVE = "PRICE_REVIVE";
    static constexpr std::string_view SCORE_BEST = "SCORE_BEST";
    static constexpr std::string_view SCORE_BEST_INGAME = "SCORE_BEST_INGAME";
    static constexpr std::string_view SCORE_NOW = "SCORE_NOW";
    static constexpr std::string_view SCORE_NOW_P = "SCORE_NOW_P";
    static constexpr std::string_view SHOP_AD_REWARD_AMOUNT = "SHOP_AD_REWARD_AMOUNT";
    // The views refer to string literals, so copies of them stay valid for the whole run.
    static constexpr std::string_view SETTING_USE_BGM = "SETTING_USE_BGM";
    static constexpr std::string_view SETTING_USE_SFX = "SETTING_USE_SFX";
    static constexpr std::string_view SETTING_USE_VIBRATE = "SETTING_USE_VIBRATE";
};
