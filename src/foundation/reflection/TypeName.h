#pragma once

#include <string>
#include <typeinfo>

namespace Tavik {

/// The readable name of a type as the compiler knows it, namespaces included ("Tavik::ObjectPool");
/// the text type reads "std::string".
std::string FullTypeName(const std::type_info& type);
/// The name after the last namespace: "ObjectPool".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Tavik
