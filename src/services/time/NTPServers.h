#pragma once

#include <string>
#include <vector>

#include "foundation/reflection/InspectorAttributes.h"
#include "foundation/singleton/SingletonSO.h"

namespace Tavik {

/// The time servers asked for network time, in the order of preference: one list for most of
/// the world, one for mainland China and Taiwan. Authored as "settings/NTPServers.yaml".
class NTPServers : public SingletonSO<NTPServers> {
public:
    // The lists are content; without the settings file no server is asked.
    std::vector<std::string> globalServers;
    std::vector<std::string> chinaServers;

    void Describe(engine::Fields& fields) override {
        fields("globalServers", globalServers)("chinaServers", chinaServers);
        Inspector::Attach(fields, "globalServers", ReorderableAttribute());
        Inspector::Attach(fields, "chinaServers", ReorderableAttribute());
    }
};

}  // namespace Tavik
