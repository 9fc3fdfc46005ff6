#pragma once

#include <any>
#include <functional>
#include <string_view>

namespace Tavik {

/// The visitor through which a class offers read-only properties to lookups by name:
/// `void DescribeProperties(Tavik::Properties& p) const { p("count", [this] { return count(); }); }`.
class Properties {
public:
    virtual ~Properties() = default;

    template <class Getter>
    Properties& operator()(std::string_view name, Getter&& getter) {
        Property(name, [g = std::forward<Getter>(getter)]() -> std::any { return g(); });
        return *this;
    }

    virtual void Property(std::string_view name, const std::function<std::any()>& read) = 0;
};

template <class T>
concept HasProperties = requires(const T& t, Properties& p) {
    t.DescribeProperties(p);
};

}  // namespace Tavik
