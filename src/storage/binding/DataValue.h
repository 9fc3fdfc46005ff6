#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "foundation/reflection/Exceptions.h"

namespace Tavik {

/// A dynamically typed value of the data context: absent, an integer, a flag, a float, a text, or
/// an object of any other type. It carries its type: two values are equal when both are absent,
/// or when they have the same type and equal contents, so the integer 1 differs from the float
/// 1.0. Objects whose type has `==` compare by it; others are equal only to themselves.
class DataValue {
public:
    DataValue() = default;
    DataValue(int value) : DataValue(Make(value)) {}
    DataValue(bool value) : DataValue(Make(value)) {}
    DataValue(float value) : DataValue(Make(value)) {}
    DataValue(std::string value) : DataValue(Make(std::move(value))) {}
    /// A text literal is a text, not a flag.
    DataValue(const char* value) : DataValue(Make(std::string(value))) {}
    DataValue(std::string_view value) : DataValue(Make(std::string(value))) {}

    /// Any other type, held as an object.
    template <class T>
    static DataValue Object(T value) {
        return Make(std::move(value));
    }

    bool IsAbsent() const { return !held; }
    /// The type held; `typeid(void)` when absent.
    std::type_index type() const { return held ? held->type : std::type_index(typeid(void)); }
    template <class T>
    bool Is() const {
        return held && held->type == std::type_index(typeid(T));
    }
    /// The value as T; throws `InvalidCastException` when it holds another type or none.
    template <class T>
    const T& As() const {
        if (!Is<T>())
            throw InvalidCastException(std::string("The value is not a ") + typeid(T).name());
        return static_cast<const Holder<T>&>(*held).value;
    }

    /// The display text: the empty text when absent, "True" or "False" for flags, the number or
    /// the text itself, an object's own text when it has one, else its type's name.
    std::string ToString() const { return held ? held->Text() : std::string(); }
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", value);
        else
            return typeid(T).name();
    }

    friend bool operator==(const DataValue& a, const DataValue& b) {
        if (!a.held || !b.held)
            return !a.held && !b.held;
        return a.held->type == b.held->type && a.held->Equals(*b.held);
    }

private:
    struct Base {
        explicit Base(std::type_index t) : type(t) {}
        virtual ~Base() = default;
        virtual bool Equals(const Base& other) const = 0;
        virtual std::string Text() const = 0;
        std::type_index type;
    };
    template <class T>
    struct Holder final : Base {
        explicit Holder(T v) : Base(typeid(T)), value(std::move(v)) {}
        bool Equals(const Base& other) const override {
            if constexpr (std::equality_comparable<T>)
                return value == static_cast<const Holder&>(other).value;
            else
                return this == &other;
        }
        std::string Text() const override { return TextOf(value); }
        T value;
    };

    template <class T>
    static DataValue Make(T value) {
        DataValue out;
        out.held = std::make_shared<const Holder<T>>(std::move(value));
        return out;
    }

    std::shared_ptr<const Base> held;
};

}  // namespace Tavik
