/*
 * Wraps a GMP integer whose handle lives in raw bytes inside the object, so that users of the
 * class need not see GMP's types. Constructors create and initialise the handle, the destructor
 * releases its digits, and the operations in between reach it through `Z`. Results are built in a
 * fresh zero value or written over the left operand, which GMP permits even when both operands are
 * the same object.
 */
#include "foundation/math/BigInteger.h"

#include <charconv>
#include <cmath>
#include <new>
#include <stdexcept>

#include <gmp.h>

namespace Tavik {
namespace {

// The byte storage must be able to hold GMP's handle; a platform where the handle is larger or
// more strictly aligned fails to compile here.
static_assert(sizeof(__mpz_struct) <= 16 && alignof(__mpz_struct) <= alignof(void*));

// The bytes and the handle created in them are different objects to the compiler, so
// `std::launder` is needed to get a usable pointer to the handle.
mpz_ptr Z(unsigned char* storage) {
    return std::launder(reinterpret_cast<mpz_ptr>(storage));
}
mpz_srcptr Z(const unsigned char* storage) {
    return std::launder(reinterpret_cast<mpz_srcptr>(storage));
}

}  // namespace

BigInteger::BigInteger() {
    new (storage) __mpz_struct;
    mpz_init(Z(storage));
}

// The unnamed int only selects the signed overload; the unsigned one below is selected in the same
// way.
BigInteger::BigInteger(std::int64_t value, int) {
    new (storage) __mpz_struct;
    mpz_init_set_si(Z(storage), static_cast<long>(value));
}

BigInteger::BigInteger(std::uint64_t value, unsigned) {
    new (storage) __mpz_struct;
    mpz_init_set_ui(Z(storage), static_cast<unsigned long>(value));
}

BigInteger::BigInteger(const BigInteger& other) {
    new (storage) __mpz_struct;
    mpz_init_set(Z(storage), Z(other.storage));
}

// Starting from zero and swapping leaves `other` a valid zero that can still be used and
// destroyed.
BigInteger::BigInteger(BigInteger&& other) noexcept {
    new (storage) __mpz_struct;
    mpz_init(Z(storage));
    mpz_swap(Z(storage), Z(other.storage));
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(Z(storage), Z(other.storage));
    return *this;
}

// The old digits move into `other`, which frees them when it is destroyed; self-assignment changes
// nothing.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    mpz_swap(Z(storage), Z(other.storage));
    return *this;
}

BigInteger::~BigInteger() {
    mpz_clear(Z(storage));
}

// The fraction is cut off towards zero: 2.7 gives 2 and -2.7 gives -2.
BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value))
        throw std::domain_error("BigInteger of a value that is not finite");
    BigInteger result;
    mpz_set_d(Z(result.storage), value);
    return result;
}

// Accepts one optional sign followed by decimal digits only. The check comes first because GMP's
// own parser tolerates white space and refuses a leading plus.
std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    if (at == text.size())
        return std::nullopt;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    BigInteger result;
    // The copy into a string supplies the terminating null that a view lacks.
    mpz_set_str(Z(result.storage), std::string(text.substr(at)).c_str(), 10);
    if (negative)
        mpz_neg(Z(result.storage), Z(result.storage));
    return result;
}

BigInteger BigInteger::Parse(std::string_view text) {
    auto result = TryParse(text);
    if (!result)
        throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    return *result;
}

// An exponent of 0 gives 1, even for base 0.
BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    BigInteger result;
    mpz_pow_ui(Z(result.storage), Z(base.storage), exponent);
    return result;
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    BigInteger result;
    mpz_abs(Z(result.storage), Z(value.storage));
    return result;
}

int BigInteger::Sign() const {
    return mpz_sgn(Z(storage));
}

bool BigInteger::FitsInt64() const {
    return mpz_fits_slong_p(Z(storage)) != 0;
}

std::int64_t BigInteger::ToInt64() const {
    if (!FitsInt64())
        throw std::overflow_error("BigInteger beyond 64 bits");
    return mpz_get_si(Z(storage));
}

// For example, 9007199254740995 lies halfway between two doubles and becomes 9007199254740996,
// where truncation would give 9007199254740994.
double BigInteger::ToDouble() const {
    // Through the decimal text, which reads back correctly rounded (the library only truncates).
    const std::string text = ToString();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow `from_chars` leaves `value` at 0, so the infinity is chosen from the sign.
    if (error == std::errc::result_out_of_range)
        return Sign() < 0 ? -HUGE_VAL : HUGE_VAL;
    return value;
}

// Counts the bits of the magnitude, so 255 and -255 both give 8. Zero is handled apart because GMP
// reports one digit for it.
std::size_t BigInteger::BitLength() const {
    return IsZero() ? 0 : mpz_sizeinbase(Z(storage), 2);
}

std::string BigInteger::ToString() const {
    // Two extra characters leave room for a minus sign and the terminator. GMP's digit count may
    // be one too high, so the text is then cut at the first null.
    std::string text(mpz_sizeinbase(Z(storage), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, Z(storage));
    text.resize(text.find('\0'));
    return text;
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(Z(result.storage), Z(storage));
    return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

// Rounds towards zero, and `%=` matches it with a remainder that takes the dividend's sign: -7 by
// 2 gives -3 and -1.
BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.IsZero())
        throw std::domain_error("BigInteger division by zero");
    mpz_tdiv_q(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero())
        throw std::domain_error("BigInteger division by zero");
    mpz_tdiv_r(Z(storage), Z(storage), Z(other.storage));
    return *this;
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
    const int c = mpz_cmp(Z(a.storage), Z(b.storage));
    // GMP promises only the sign of its result; this reduces it to -1, 0 or 1.
    return (c > 0) - (c < 0);
}

// Rounds down, unlike `/=`: -5 shifted by 1 gives -3, not -2.
BigInteger BigInteger::ShiftRightFloor(const BigInteger& value, unsigned bits) {
    BigInteger result;
    mpz_fdiv_q_2exp(Z(result.storage), Z(value.storage), bits);
    return result;
}

// The floored remainder is never negative, so it pairs with `ShiftRightFloor`: for -5 and 2 bits
// they give 3 and -2, and -2 * 4 + 3 is -5.
unsigned BigInteger::LowBits(const BigInteger& value, unsigned bits) {
    BigInteger rest;
    mpz_fdiv_r_2exp(Z(rest.storage), Z(value.storage), bits);
    return static_cast<unsigned>(mpz_get_ui(Z(rest.storage)));
}

}  // namespace Tavik
