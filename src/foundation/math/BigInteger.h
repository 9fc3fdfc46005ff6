#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavik {

/// A signed integer of any size, for scores and currencies that outgrow 64 bits. Division and
/// remainder truncate toward zero (the remainder takes the dividend's sign); dividing by zero
/// throws `std::domain_error`.
class BigInteger {
public:
    BigInteger();
    template <std::signed_integral T>
    BigInteger(T value) : BigInteger(static_cast<std::int64_t>(value), 0) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value) : BigInteger(static_cast<std::uint64_t>(value), 0u) {}
    /// The whole part of a finite value; a NaN or an infinity throws `std::domain_error`.
    static BigInteger FromDouble(double value);
    /// Decimal digits with an optional sign; anything else throws `std::invalid_argument`.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);
    static BigInteger Abs(const BigInteger& value);

    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    bool FitsInt64() const;
    /// Throws `std::overflow_error` outside the 64-bit range.
    std::int64_t ToInt64() const;
    /// The nearest double; infinities beyond the double range.
    double ToDouble() const;
    /// Number of bits of the magnitude (0 for zero).
    std::size_t BitLength() const;
    /// Decimal digits, with "-" for a negative value.
    std::string ToString() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }

    /// The floor of value / 2^bits and the remainder in [0, 2^bits): the two's-complement view.
    static BigInteger ShiftRightFloor(const BigInteger& value, unsigned bits);
    static unsigned LowBits(const BigInteger& value, unsigned bits);

private:
    BigInteger(std::int64_t value, int);
    BigInteger(std::uint64_t value, unsigned);
    static int Compare(const BigInteger& a, const BigInteger& b);

    // The number itself, kept opaque so that only this class's source sees the library behind it.
    alignas(void*) unsigned char storage[16];
};

}  // namespace Tavik

template <>
struct std::hash<Tavik::BigInteger> {
    std::size_t operator()(const Tavik::BigInteger& value) const { return std::hash<std::string>()(value.ToString()); }
};
