/*
 * Copies values from one YAML map into the variables that a record hands over in its Describe. The
 * Field overloads fetch their node through Take, which notes the key as used; CheckAllUsed, called
 * after Describe, then rejects what is left over. An absent key leaves its variable as it was.
 * References are not resolved here but appended to a list owned by the caller, which must outlive
 * the reader; readers for nested structs and list elements append to the same list.
 */
#include "engine/content/YamlFields.h"

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "engine/core/ContentError.h"

namespace engine {

YamlFields::YamlFields(const YAML::Node& map, std::string file, std::vector<PendingRef>& refs,
                       std::set<std::string> ignored)
    : map(map), file(std::move(file)), refs(refs), used(std::move(ignored)) {
    // An undefined or null node passes and stands for a map without fields, as when a key is
    // written with nothing after it. A list or a lone value is refused.
    if (map && !map.IsNull() && !map.IsMap())
        throw ContentError(fmt::format("{}: expected a map of fields", Where(map)));
}

std::string YamlFields::Where(const YAML::Node& node) const {
    const int line = node.Mark().line;
    return line >= 0 ? fmt::format("{}:{}", file, line + 1) : file;
}

// Meaningful only after the record has described all its fields, since `used` grows as they are
// read. Keys passed to the constructor as ignored are in it from the start.
void YamlFields::CheckAllUsed(std::string_view what) const {
    if (!map || !map.IsMap())
        return;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        if (!used.count(key))
            throw ContentError(fmt::format("{}: {} has no field '{}'", Where(it->first), what, key));
    }
}

YAML::Node YamlFields::Take(std::string_view name) {
    if (!map || !map.IsMap())
        return YAML::Node(YAML::NodeType::Undefined);
    const std::string key(name);
    YAML::Node node = map[key];
    // A key written with an empty value is null but defined, so it counts as used. A missing key
    // gives an undefined node, which is why callers test IsDefined.
    if (node.IsDefined())
        used.insert(key);
    return node;
}

template <class T>
T YamlFields::Scalar(const YAML::Node& node) {
    try {
        if (!node.IsScalar())
            throw YAML::Exception(node.Mark(), "not a single value");
        return node.as<T>();
    } catch (const YAML::Exception&) {
        throw ContentError(fmt::format("{}: '{}' is not a valid value here", Where(node),
                                       node.IsScalar() ? node.Scalar() : std::string("(list or map)")));
    }
}

void YamlFields::Field(std::string_view name, bool& v) {
    if (auto n = Take(name); n.IsDefined())
        v = Scalar<bool>(n);
}
void YamlFields::Field(std::string_view name, int& v) {
    if (auto n = Take(name); n.IsDefined())
        v = Scalar<int>(n);
}
void YamlFields::Field(std::string_view name, std::int64_t& v) {
    if (auto n = Take(name); n.IsDefined())
        v = Scalar<std::int64_t>(n);
}
void YamlFields::Field(std::string_view name, float& v) {
    if (auto n = Take(name); n.IsDefined())
        v = Scalar<float>(n);
}
void YamlFields::Field(std::string_view name, double& v) {
    if (auto n = Take(name); n.IsDefined())
        v = Scalar<double>(n);
}
void YamlFields::Field(std::string_view name, std::string& v) {
    if (auto n = Take(name); n.IsDefined())
        v = n.IsNull() ? std::string() : Scalar<std::string>(n);
}

namespace {
// A lone number counts as a list of one. A map or null yields no numbers and fails the minimum,
// which is at least 1 for every caller. A bad element throws a YAML::Exception, which the callers
// turn into a ContentError.
std::vector<float> Numbers(const YAML::Node& node, std::size_t min, std::size_t max, const std::string& where) {
    std::vector<float> out;
    if (node.IsScalar()) {
        out.push_back(node.as<float>());
    } else if (node.IsSequence()) {
        for (const auto& e : node)
            out.push_back(e.as<float>());
    }
    if (out.size() < min || out.size() > max)
        throw ContentError(fmt::format("{}: expected {} to {} numbers", where, min, max));
    return out;
}
}  // namespace

glm::vec3 YamlFields::Vec3(const YAML::Node& node, const std::string& where) {
    try {
        auto n = Numbers(node, 1, 3, where);
        // One number fills all three axes, so "scale: 2" gives (2, 2, 2). Two numbers leave z at
        // 0: [3, 4] gives (3, 4, 0).
        if (n.size() == 1)
            return glm::vec3(n[0]);
        return {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
    } catch (const YAML::Exception&) {
        throw ContentError(fmt::format("{}: expected numbers", where));
    }
}

glm::quat YamlFields::Rotation(const YAML::Node& node, const std::string& where) {
    try {
        auto n = Numbers(node, 1, 4, where);
        // Content writes x, y, z, w while the glm constructor takes w first, so [0, 0, 0, 1] is no
        // rotation. Shorter forms are angles in degrees.
        if (n.size() == 4)
            return glm::quat(n[3], n[0], n[1], n[2]);
        if (n.size() == 1)  // a single number turns about the view axis, as 2D content mostly does
            return glm::quat(glm::radians(glm::vec3(0, 0, n[0])));
        return glm::quat(glm::radians(glm::vec3(n[0], n[1], n.size() > 2 ? n[2] : 0.0f)));
    } catch (const YAML::Exception&) {
        throw ContentError(fmt::format("{}: expected numbers", where));
    }
}

void YamlFields::Field(std::string_view name, glm::vec2& v) {
    if (auto n = Take(name); n.IsDefined()) {
        // Shares the rule for a lone number: 2 gives (2, 2).
        glm::vec3 t = Vec3(n, Where(n));
        v = {t.x, t.y};
    }
}
void YamlFields::Field(std::string_view name, glm::vec3& v) {
    if (auto n = Take(name); n.IsDefined())
        v = Vec3(n, Where(n));
}
void YamlFields::Field(std::string_view name, glm::vec4& v) {
    if (auto n = Take(name); n.IsDefined()) {
        try {
            // Exactly four numbers: a lone one is not spread over the components as in Vec3.
            auto f = Numbers(n, 4, 4, Where(n));
            v = {f[0], f[1], f[2], f[3]};
        } catch (const YAML::Exception&) {
            throw ContentError(fmt::format("{}: expected four numbers", Where(n)));
        }
    }
}
void YamlFields::Field(std::string_view name, glm::quat& v) {
    if (auto n = Take(name); n.IsDefined())
        v = Rotation(n, Where(n));
}

void YamlFields::Field(std::string_view name, Color& v) {
    auto n = Take(name);
    if (!n.IsDefined())
        return;
    // The text must be quoted in YAML, where an unquoted # after a space starts a comment and
    // leaves the value null.
    if (n.IsScalar() && n.Scalar().starts_with("#")) {
        const std::string hex = n.Scalar().substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            throw ContentError(fmt::format("{}: a colour is #RRGGBB or #RRGGBBAA", Where(n)));
        // Reads two hex digits from position i and scales them to 0..1. "#FF8000" gives 255/255 =
        // 1, 128/255 = about 0.5 and 0, with alpha 1 because there are only six digits.
        auto byte = [&](std::size_t i) {
            try {
                return std::stoi(hex.substr(i, 2), nullptr, 16) / 255.0f;
            } catch (const std::exception&) {
                throw ContentError(fmt::format("{}: '{}' is not a colour", Where(n), n.Scalar()));
            }
        };
        v = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
        return;
    }
    try {
        // The list form is taken as written, without dividing by 255; a missing fourth number
        // means alpha 1.
        auto f = Numbers(n, 3, 4, Where(n));
        v = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
    } catch (const YAML::Exception&) {
        throw ContentError(fmt::format("{}: expected a colour", Where(n)));
    }
}

void YamlFields::Field(std::string_view name, IntegerSlot slot) {
    if (auto n = Take(name); n.IsDefined())
        slot.set(Scalar<std::int64_t>(n));
}

void YamlFields::Field(std::string_view name, RefSlot slot) {
    auto n = Take(name);
    if (!n.IsDefined() || n.IsNull())
        return;
    const std::string text = Scalar<std::string>(n);
    if (!text.starts_with("@"))
        throw ContentError(fmt::format("{}: a reference is written \"@path/to/object\"", Where(n)));
    // "@Ball/Glow" is queued as "Ball/Glow". The place is kept as text because binding happens
    // later, when this node is no longer at hand.
    refs.push_back({std::move(slot), text.substr(1), Where(n)});
}

void YamlFields::ReadValue(const YAML::Node& node, std::string_view name, const std::function<void(Fields&)>& visit) {
    // Wraps a lone value in a one-key map so that the ordinary field readers apply.
    YAML::Node wrapper(YAML::NodeType::Map);
    wrapper[std::string(name)] = node;
    // Passing on `refs` lets references inside list elements reach the same queue.
    YamlFields inner(wrapper, file, refs);
    visit(inner);
}

void YamlFields::Field(std::string_view name, ListSlot slot) {
    auto n = Take(name);
    if (!n.IsDefined() || n.IsNull())
        return;
    if (!n.IsSequence())
        throw ContentError(fmt::format("{}: '{}' is a list", Where(n), name));
    // The list takes the length written in the file, so an empty list clears it, while an absent
    // or null one leaves it alone.
    slot.resize(n.size());
    for (std::size_t i = 0; i < n.size(); ++i) {
        YAML::Node element = n[i];
        // Marks are lost on the wrapper, so element errors carry the list's line at least.
        ReadValue(element, name, [&](Fields& f) { slot.element(f, i, name); });
    }
}

void YamlFields::Field(std::string_view name, StructSlot slot) {
    auto n = Take(name);
    if (!n.IsDefined() || n.IsNull())
        return;
    // The nested reader tracks its own used keys, so an unknown key inside the struct is reported
    // against the struct's name.
    YamlFields inner(n, file, refs);
    slot.describe(inner);
    inner.CheckAllUsed(std::string("'") + std::string(name) + "'");
}

void YamlFields::Field(std::string_view name, AssetSlot slot) {
    auto n = Take(name);
    if (!n.IsDefined())
        return;
    *slot.path = n.IsNull() ? std::string() : Scalar<std::string>(n);
    bool ok = true;
    try {
        // `resolve` takes no argument and may read the path through the owner, as Template's slot
        // does, so the path must be stored first. A slot without a resolver accepts any path.
        ok = !slot.resolve || slot.resolve();
    } catch (const ContentError&) {
        // Already a content error with its own message, so it passes unchanged; other exceptions
        // gain the place, kind and path below.
        throw;
    } catch (const std::exception& e) {
        throw ContentError(fmt::format("{}: {} '{}': {}", Where(n), slot.kind, *slot.path, e.what()));
    }
    if (!ok)
        throw ContentError(fmt::format("{}: no {} named '{}'", Where(n), slot.kind, *slot.path));
}

}  // namespace engine
