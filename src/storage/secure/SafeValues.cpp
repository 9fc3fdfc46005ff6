#include "storage/secure/SafeValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "foundation/math/MathUtil.h"

namespace Tavik {

namespace {

// The offsets are positive, so never -1, the mark of a false flag.
constexpr int kOffsetMin = 1000;
constexpr int kOffsetMax = 1'000'000'000;

std::int32_t DrawOffset() {
    return MathUtil::RandomRange(kOffsetMin, kOffsetMax);
}

// Sums and differences with the offset wrap in 32 or 64 bits, so every value comes back exactly.
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int64_t Add(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t Sub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// Fixed-point amounts and sums stay within 2^58, so that ten slots add up without overflow.
constexpr std::int64_t kFixedLimit = std::int64_t(1) << 58;

void CheckFixed(std::int64_t units) {
    if (units > kFixedLimit || units < -kFixedLimit)
        throw std::out_of_range("The value is too large for a SafeFloat");
}

}  // namespace

void SafeValueSync::BindKey(std::string_view keyName, SyncMode mode) {
    if (mode != SyncMode::None && keyName.empty())
        throw std::invalid_argument("A secure value that is kept between runs needs a key");
    key = std::string(keyName);
    syncMode = mode;
}

// SafeInt

void SafeInt::Init(int n, std::string_view keyName, SyncMode mode) {
    Reset(Bind(n, keyName, mode));
}

int SafeInt::Reset(int n) {
    rnd = DrawOffset();
    fake = Add(n, rnd);
    Store(n);
    return n;
}

int SafeInt::Get() const {
    return Sub(fake, rnd);
}

int SafeInt::Incr(int amount) {
    tmp = Add(Sub(fake, rnd), amount);
    rnd = DrawOffset();
    fake = Add(tmp, rnd);
    Store(tmp);
    return tmp;
}

// SafeBool

void SafeBool::Init(bool isTrue, std::string_view keyName, SyncMode mode) {
    Reset(Bind(isTrue, keyName, mode));
}

bool SafeBool::Reset(bool isTrue) {
    rnd = DrawOffset();
    fake = isTrue ? rnd : -1;
    Store(isTrue);
    return isTrue;
}

bool SafeBool::Get() const {
    return fake == rnd;
}

bool SafeBool::Toggle() {
    tmp = !Get();
    rnd = DrawOffset();
    fake = tmp ? rnd : -1;
    Store(tmp);
    return tmp;
}

// SafeFloat

void SafeFloat::Init(float n, std::string_view keyName, SyncMode mode) {
    precision = 100000;
    Reset(Bind(n, keyName, mode));
}

std::int64_t SafeFloat::Units(float n) const {
    const double units = std::nearbyint(static_cast<double>(n) * precision);  // halves to even
    if (!(std::fabs(units) <= static_cast<double>(kFixedLimit)))
        throw std::out_of_range("The value is too large for a SafeFloat, or not a number");
    return static_cast<std::int64_t>(units);
}

std::int64_t SafeFloat::Calc() const {
    std::int64_t sum = 0;
    for (int i = 0; i <= queueIndex; ++i)
        sum += queue[static_cast<std::size_t>(i)];
    return sum;
}

void SafeFloat::SetPrecision(int newPrecision) {
    if (newPrecision <= 0)
        throw std::invalid_argument("A SafeFloat's precision must be positive");
    const float current = Get();
    const int old = precision;
    precision = newPrecision;
    try {
        Reset(current);
    } catch (...) {
        precision = old;
        throw;
    }
}

float SafeFloat::Reset(float n) {
    const std::int64_t units = Units(n);
    queue.fill(0);
    queue[0] = units;
    queueIndex = 0;
    rnd = DrawOffset();
    tmp = Calc();
    fake = Add(tmp, static_cast<std::int64_t>(rnd));
    Store(n);
    return n;
}

float SafeFloat::Get() const {
    return static_cast<float>(static_cast<double>(Sub(fake, static_cast<std::int64_t>(rnd))) / precision);
}

float SafeFloat::Incr(float n) {
    const std::int64_t amount = Units(n);
    const std::int64_t total = Calc() + amount;
    CheckFixed(total);
    if (queueIndex == 9) {
        queue[0] = Calc();
        queue[1] = amount;
        queueIndex = 1;
        rnd = DrawOffset();
    } else {
        queue[static_cast<std::size_t>(++queueIndex)] = amount;
    }
    tmp = Calc();
    fake = Add(tmp, static_cast<std::int64_t>(rnd));
    const float value = static_cast<float>(static_cast<double>(tmp) / precision);
    Store(value);
    return value;
}

bool SafeFloat::Equal(float n) const {
    return Sub(fake, static_cast<std::int64_t>(rnd)) == Units(n);
}

// SafeDouble

void SafeDouble::Init(double n, std::string_view keyName, SyncMode mode) {
    Reset(Bind(n, keyName, mode));
}

double SafeDouble::Reset(double n) {
    // The "0.000" text splits the value: its sign, its whole part and its three decimals.
    if (!std::isfinite(n) || std::fabs(n) >= 9.2e18)
        throw std::out_of_range("The value is too large for a SafeDouble, or not a number");
    const std::string text = SafeData::DoubleText(n);
    const bool minus = text.front() == '-';
    const std::size_t point = text.find('.');
    std::int64_t whole = 0;
    std::from_chars(text.data() + (minus ? 1 : 0), text.data() + point, whole);
    int decimals = 0;
    std::from_chars(text.data() + point + 1, text.data() + text.size(), decimals);

    negative = minus;
    tmp = whole;
    p = decimals;
    rnd = DrawOffset();
    fake = Add(tmp, static_cast<std::int64_t>(rnd));
    Store(n);
    return n;
}

double SafeDouble::Get() const {
    // Read back through the decimal text, so that 2.007 gives the double nearest to 2.007.
    const std::int64_t whole = Sub(fake, static_cast<std::int64_t>(rnd));
    char digits[40];
    const int length = std::snprintf(digits, sizeof digits, "%lld.%03d", static_cast<long long>(whole), p);
    double value = 0;
    std::from_chars(digits, digits + length, value);
    return negative ? -value : value;
}

double SafeDouble::Incr(double n) {
    return Reset(Get() + n);
}

bool SafeDouble::Equal(double n) const {
    return Get() == n;
}

// SafeString

void SafeString::Init(std::optional<std::string> n, std::string_view keyName, SyncMode mode) {
    BindKey(keyName, mode);
    if (syncMode == SyncMode::None) {
        tmp = std::move(n);
        return;
    }
    const std::string value = SafeData::Get(key, std::string_view(n ? *n : std::string()), syncMode);
    SafeData::Set(key, std::string_view(value), syncMode);
}

std::optional<std::string> SafeString::Reset(std::optional<std::string> n) {
    if (syncMode == SyncMode::None)
        tmp = n;
    else
        SafeData::Set(key, std::string_view(n ? *n : std::string()), syncMode);
    return n;
}

std::optional<std::string> SafeString::Get() const {
    if (syncMode == SyncMode::None)
        return tmp;
    return SafeData::Get(key, std::string_view(), syncMode);
}

// SafeBigInteger

void SafeBigInteger::Init(const BigInteger& n, std::string_view keyName, SyncMode mode) {
    Reset(Bind(n, keyName, mode));
}

BigInteger SafeBigInteger::Reset(const BigInteger& n) {
    rnd = DrawOffset();
    fake = n + BigInteger(rnd);
    Store(n);
    return n;
}

BigInteger SafeBigInteger::Get() const {
    return fake - BigInteger(rnd);
}

BigInteger SafeBigInteger::Incr(const BigInteger& amount) {
    tmp = Get() + amount;
    rnd = DrawOffset();
    fake = tmp + BigInteger(rnd);
    Store(tmp);
    return tmp;
}

}  // namespace Tavik
