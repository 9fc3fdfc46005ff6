#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/text/TextForm.h"

namespace Tavik {

/// A chainable text buffer: `(StringOp::i() + "score " + 12 + " " + true).ToString()` gives
/// "score 12 True". `i()` is one shared buffer, emptied by each call, for the first thread that
/// asks for it; from any other thread it logs an error and hands out a private buffer instead.
/// Lengths and positions count bytes.
class StringOp {
public:
    StringOp() = default;
    static StringOp Create(int capacity);
    /// New buffers of capacity 64, 256 and 1024.
    static StringOp small() { return Create(64); }
    static StringOp medium() { return Create(256); }
    static StringOp large() { return Create(1024); }
    /// The shared buffer, emptied.
    static StringOp& i();

    /// Appends a value's text: a flag as "True" or "False", numbers as "{0}" writes them, a
    /// character, characters, a text (a null one adds nothing) or another buffer's current text.
    template <class T>
    StringOp& Append(const T& value) {
        if constexpr (std::is_same_v<T, StringOp>)
            sb += value.sb;
        else if constexpr (std::is_same_v<T, char>)
            sb += value;
        else if constexpr (std::is_convertible_v<const T&, std::span<const char>> && !std::is_array_v<T>)
            sb.append(std::span<const char>(value).data(), std::span<const char>(value).size());
        else
            sb += ToText(value);
        return *this;
    }
    template <class T>
    friend StringOp& operator+(StringOp& op, const T& value) {
        return op.Append(value);
    }
    template <class T>
    friend StringOp operator+(StringOp&& op, const T& value) {
        op.Append(value);
        return std::move(op);
    }

    operator std::string() const { return sb; }
    const std::string& ToString() const { return sb; }

    int Capacity() const { return static_cast<int>(sb.capacity()); }
    /// Below the current length throws `std::out_of_range`.
    void setCapacity(int capacity);
    int Length() const { return static_cast<int>(sb.size()); }
    /// A shorter length cuts the text, a longer one pads it with zero bytes; negative throws.
    void setLength(int length);

    /// Starts over with a new, empty buffer.
    StringOp& Clear();
    /// A range outside the text throws `std::out_of_range`.
    StringOp& Remove(int startIndex, int length);
    /// Every occurrence; an empty `oldValue` throws `std::invalid_argument`.
    StringOp& Replace(std::string_view oldValue, std::string_view newValue);
    /// ASCII letters.
    StringOp& ToLower();
    StringOp& ToUpper();
    /// White space is ASCII white space; a text made only of it becomes empty.
    StringOp& TrimStart();
    StringOp& TrimEnd();
    StringOp& Trim() { return TrimEnd().TrimStart(); }

private:
    std::string sb;
};

}  // namespace Tavik
