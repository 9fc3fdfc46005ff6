#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/math/BigInteger.h"
#include "storage/secure/SafeData.h"

namespace Tavik {

/// Values kept in memory under a random offset that is drawn again when they are written, so that
/// the plain value never sits in memory, and optionally persisted under a key (see `SyncMode`).
/// A synced value loads its stored value when it is constructed and writes it back at once, then
/// writes through on every change; its reads never touch the store.
///
/// A synced value needs a key: an empty one with a mode other than None throws
/// `std::invalid_argument`.

/// The key and mode that each secure value is kept under between runs.
class SafeValueSync {
protected:
    /// Takes the key and mode, and returns the stored value when the value is kept, else `n`.
    template <class T>
    T Bind(T n, std::string_view keyName, SyncMode mode) {
        BindKey(keyName, mode);
        return syncMode != SyncMode::None ? SafeData::Get(key, n, syncMode) : n;
    }
    void BindKey(std::string_view keyName, SyncMode mode);
    /// Writes `value` through when the value is kept.
    template <class T>
    void Store(const T& value) const {
        if (syncMode != SyncMode::None)
            SafeData::Set(key, value, syncMode);
    }

    SyncMode syncMode = SyncMode::None;
    std::string key;
};

class SafeInt : SafeValueSync {
public:
    explicit SafeInt(int n = 0, std::string_view key = {}, SyncMode syncMode = SyncMode::None) {
        Init(n, key, syncMode);
    }
    SafeInt(std::string_view key, SyncMode syncMode) { Init(0, key, syncMode); }

    void Init(int n, std::string_view key, SyncMode syncMode);
    int Reset(int n);
    int Get() const;
    /// Returns the new value.
    int Incr(int amount);

private:
    std::int32_t rnd = 0;
    std::int32_t fake = 0;
    std::int32_t tmp = 0;
};

class SafeBool : SafeValueSync {
public:
    explicit SafeBool(bool isTrue = false, std::string_view key = {}, SyncMode syncMode = SyncMode::None) {
        Init(isTrue, key, syncMode);
    }
    SafeBool(std::string_view key, SyncMode syncMode) { Init(false, key, syncMode); }
    /// A key alone is a key, not a flag.
    SafeBool(const char* key, SyncMode syncMode) { Init(false, key, syncMode); }

    void Init(bool isTrue, std::string_view key, SyncMode syncMode);
    bool Reset(bool isTrue);
    bool Get() const;
    /// Returns the new flag.
    bool Toggle();

private:
    std::int32_t rnd = 0;
    std::int32_t fake = -1;
    bool tmp = false;
};

/// A float kept as a fixed-point number of `precision` units per 1.0 (100000 unless changed).
/// A value whose fixed-point form would not fit (beyond about ±2.8e12 at the usual precision),
/// or that is not a number, throws `std::out_of_range` and changes nothing.
class SafeFloat : SafeValueSync {
public:
    explicit SafeFloat(float n = 0, std::string_view key = {}, SyncMode syncMode = SyncMode::None) {
        Init(n, key, syncMode);
    }
    SafeFloat(std::string_view key, SyncMode syncMode) { Init(0, key, syncMode); }

    void Init(float n, std::string_view key, SyncMode syncMode);
    /// Keeps the current value, rounded to the new precision.
    void SetPrecision(int precision);
    float Reset(float n);
    float Get() const;
    /// Returns the new value.
    float Incr(float n);
    /// Whether the value equals `n` rounded to the precision (false for a value too large to hold).
    bool Equal(float n) const;

private:
    std::int64_t Calc() const;
    std::int64_t Units(float n) const;

    std::int32_t rnd = 0;
    std::int64_t fake = 0;
    std::int64_t tmp = 0;
    int precision = 100000;
    std::array<std::int64_t, 10> queue{};
    int queueIndex = 0;
};

/// A double kept to three decimals. A value whose whole part does not fit in 64 bits, or that is
/// not a number, throws `std::out_of_range` and changes nothing.
class SafeDouble : SafeValueSync {
public:
    explicit SafeDouble(double n = 0, std::string_view key = {}, SyncMode syncMode = SyncMode::None) {
        Init(n, key, syncMode);
    }
    SafeDouble(std::string_view key, SyncMode syncMode) { Init(0, key, syncMode); }

    void Init(double n, std::string_view key, SyncMode syncMode);
    double Reset(double n);
    /// The value rounded to three decimals, its sign included.
    double Get() const;
    double Incr(double n);
    bool Equal(double n) const;

private:
    std::int32_t rnd = 0;
    std::int64_t fake = 0;
    std::int64_t tmp = 0;  // the whole part, without its sign
    int p = 0;             // the three decimals after the point
    bool negative = false;
};

/// A text, held in memory in memory mode; a synced one is read from the store on every `Get`, so
/// it sees what another holder of the same key stored.
class SafeString : SafeValueSync {
public:
    explicit SafeString(std::optional<std::string> n = std::nullopt, std::string_view key = {},
                        SyncMode syncMode = SyncMode::None) {
        Init(std::move(n), key, syncMode);
    }

    void Init(std::optional<std::string> n, std::string_view key, SyncMode syncMode);
    std::optional<std::string> Reset(std::optional<std::string> n);
    std::optional<std::string> Get() const;

private:
    std::optional<std::string> tmp;
};

class SafeBigInteger : SafeValueSync {
public:
    explicit SafeBigInteger(int n = 0, std::string_view key = {}, SyncMode syncMode = SyncMode::None) {
        Init(BigInteger(n), key, syncMode);
    }
    explicit SafeBigInteger(const BigInteger& n, std::string_view key = {}, SyncMode syncMode = SyncMode::None) {
        Init(n, key, syncMode);
    }
    SafeBigInteger(std::string_view key, SyncMode syncMode) { Init(BigInteger(0), key, syncMode); }

    void Init(const BigInteger& n, std::string_view key, SyncMode syncMode);
    BigInteger Reset(const BigInteger& n);
    BigInteger Get() const;
    BigInteger Incr(const BigInteger& amount);

private:
    std::int32_t rnd = 0;
    BigInteger fake;
    BigInteger tmp;
};

}  // namespace Tavik
