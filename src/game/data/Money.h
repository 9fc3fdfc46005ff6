#pragma once

#include <cstdint>

/// How a price is paid.
enum class MoneyType : std::int32_t {
    none = 0,
    ad = 1,    // by watching a rewarded video
    coin = 3,  // with coins
};

/// A price: its kind and amount.
struct Money {
    MoneyType type = MoneyType::none;
    int amount = 0;

    static const Money NOT_AVAILABLE;
    static const Money DEFAULT_PRICE_AD;
    static const Money DEFAULT_PRICE_COIN;

    friend bool operator==(const Money&, const Money&) = default;
};

inline constexpr Money Money::NOT_AVAILABLE{MoneyType::none, 0};
inline constexpr Money Money::DEFAULT_PRICE_AD{MoneyType::ad, 0};
inline constexpr Money Money::DEFAULT_PRICE_COIN{MoneyType::coin, 0};
