#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/core/Fields.h"

namespace engine {

/// A reference to an object by path, met while reading and bound once everything exists.
struct PendingRef {
    RefSlot slot;
    std::string path;
    std::string where;  // "file:line"
};

/// Reads a YAML map into the fields that a record describes. Keys that name no field are errors;
/// references ("@path") are collected for binding after the whole file is built.
class YamlFields final : public Fields {
public:
    YamlFields(const YAML::Node& map, std::string file, std::vector<PendingRef>& refs,
               std::set<std::string> ignored = {});

    /// Throws `ContentError` for every key that no field consumed.
    void CheckAllUsed(std::string_view what) const;
    std::string Where(const YAML::Node& node) const;

    using Fields::Field;
    void Field(std::string_view name, bool& v) override;
    void Field(std::string_view name, int& v) override;
    void Field(std::string_view name, std::int64_t& v) override;
    void Field(std::string_view name, float& v) override;
    void Field(std::string_view name, double& v) override;
    void Field(std::string_view name, std::string& v) override;
    void Field(std::string_view name, glm::vec2& v) override;
    void Field(std::string_view name, glm::vec3& v) override;
    void Field(std::string_view name, glm::vec4& v) override;
    void Field(std::string_view name, glm::quat& v) override;
    void Field(std::string_view name, Color& v) override;
    void Field(std::string_view name, IntegerSlot slot) override;
    void Field(std::string_view name, RefSlot slot) override;
    void Field(std::string_view name, ListSlot slot) override;
    void Field(std::string_view name, StructSlot slot) override;
    void Field(std::string_view name, AssetSlot slot) override;

    /// Decoders shared with the object reader.
    static glm::vec3 Vec3(const YAML::Node& node, const std::string& where);
    static glm::quat Rotation(const YAML::Node& node, const std::string& where);

private:
    YAML::Node Take(std::string_view name);
    template <class T>
    T Scalar(const YAML::Node& node);
    void ReadValue(const YAML::Node& node, std::string_view name, const std::function<void(Fields&)>& visit);

    YAML::Node map;
    std::string file;
    std::vector<PendingRef>& refs;
    std::set<std::string> used;
};

}  // namespace engine
