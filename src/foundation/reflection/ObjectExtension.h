#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "foundation/reflection/Exceptions.h"
#include "foundation/reflection/Properties.h"
#include "foundation/reflection/TypeName.h"

/// Reads a member of an object by name. Fields are those that a class describes for content
/// (`Describe(engine::Fields&)`); properties those it offers through `DescribeProperties`. A field
/// reads as its own type (an enumeration or other integer as `std::int64_t`, a handle as the
/// `engine::Tracked*` it points at or null, an asset as its path), a described record as a value
/// that the next step of `GetNestedObject` can walk into.
namespace Tavik::ObjectExtension {

/// A described record met on a path, to be walked further.
struct Record {
    engine::StructSlot slot;
};

namespace detail {
/// The value of the field `name` among those that `describe` visits; false when there is none.
bool ReadField(const std::function<void(engine::Fields&)>& describe, std::string_view name, std::any& value);
bool ReadProperty(const std::function<void(Properties&)>& describe, std::string_view name, std::any& value);
/// The next step of a path: the members of a record or of a described engine object.
bool ReadMember(const std::any& from, std::string_view name, std::any& value, std::string& typeName);

template <class T>
T Cast(std::any value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else {
        if (const T* typed = std::any_cast<T>(&value))
            return *typed;
        throw InvalidCastException(engine::Format("Can't cast member of type '{0}' to type '{1}'",
                                                  FullTypeName(value.type()), FullTypeName<T>()));
    }
}

template <class O>
bool Field(O& obj, std::string_view name, std::any& value) {
    if constexpr (engine::Describable<O>)
        return ReadField([&obj](engine::Fields& f) { obj.Describe(f); }, name, value);
    else
        return false;
}

template <class O>
bool Property(O& obj, std::string_view name, std::any& value) {
    if constexpr (HasProperties<O>)
        return ReadProperty([&obj](Properties& p) { obj.DescribeProperties(p); }, name, value);
    else
        return false;
}

std::string NotFound(const char* what, std::string_view name, const std::string& typeName);
}  // namespace detail

/// The field `name`, as T; `FieldNotFoundException` when the object describes none so named.
template <class T, class O>
T GetField(O& obj, std::string_view name) {
    std::any value;
    if (!detail::Field(obj, name, value))
        throw FieldNotFoundException(detail::NotFound("a field", name, ShortTypeName(typeid(obj))));
    return detail::Cast<T>(std::move(value));
}

/// The property `name`, as T; `PropertyNotFoundException` when there is none.
template <class T, class O>
T GetProperty(O& obj, std::string_view name) {
    std::any value;
    if (!detail::Property(obj, name, value))
        throw PropertyNotFoundException(detail::NotFound("a property", name, ShortTypeName(typeid(obj))));
    return detail::Cast<T>(std::move(value));
}

/// The field if there is one, else the property; else `PropertyOrFieldNotFoundException`.
template <class T, class O>
T GetFieldOrProperty(O& obj, std::string_view name) {
    std::any value;
    if (!detail::Field(obj, name, value) && !detail::Property(obj, name, value))
        throw PropertyOrFieldNotFoundException(
            detail::NotFound("a filed nor a property", name, ShortTypeName(typeid(obj))));
    return detail::Cast<T>(std::move(value));
}

/// Walks a "."-separated path of members, each step from the previous step's value.
template <class T, class O>
T GetNestedObject(O& obj, std::string_view path) {
    const std::size_t dot = path.find('.');
    std::any value = GetFieldOrProperty<std::any>(obj, path.substr(0, dot));
    for (std::size_t at = dot; at != std::string_view::npos;) {
        const std::size_t next = path.find('.', at + 1);
        const std::string_view name = path.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        std::any inner;
        std::string typeName;
        if (!detail::ReadMember(value, name, inner, typeName))
            throw PropertyOrFieldNotFoundException(detail::NotFound("a filed nor a property", name, typeName));
        value = std::move(inner);
        at = next;
    }
    return detail::Cast<T>(std::move(value));
}

/// Whether a value is of a built-in numeric type: the 8- to 64-bit integers and the two
/// floating-point types. No value throws `std::invalid_argument`.
bool IsNumbericType(const std::any& obj);
bool IsNumbericType(const std::type_info& type);

}  // namespace Tavik::ObjectExtension
