#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton/SingletonSO.h"

namespace Tavik {

enum class BindingFieldType { Int = 0, Float = 1, String = 2, Bool = 3, BigInteger = 4 };

/// A bindable name and the type of its value.
struct BindingInfo {
    std::string name;
    BindingFieldType type = BindingFieldType::Int;

    void Describe(engine::Fields& fields) { fields("name", name)("type", type); }
};

/// The settings asset "BindingInfos": the names that bound widgets may use, for the authoring
/// tools. Nothing at run time depends on it.
class BindingInfos : public SingletonSO<BindingInfos> {
public:
    std::vector<BindingInfo> properties;

    void Describe(engine::Fields& fields) override { fields("properties", properties); }

    /// The first entry with exactly that name, or null.
    const BindingInfo* operator[](std::string_view name) const {
        for (const BindingInfo& info : properties)
            if (info.name == name)
                return &info;
        return nullptr;
    }
};

}  // namespace Tavik
