#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

class Fields;
class Tracked;

/// A record type that content may set field by field declares `void Describe(engine::Fields&)`.
template <class T>
concept Describable = requires(T& t, Fields& f) {
    t.Describe(f);
};
struct AssetSlot;
/// An asset handle type offers `AssetSlot assetSlot()`; content then names it by path.
template <class T>
concept AssetHandle = requires(T& t) {
    { t.assetSlot() } -> std::same_as<AssetSlot>;
};

/// A type-erased handle field: what it points at and whether a candidate fits its type.
struct RefSlot {
    std::type_index target;
    std::function<Tracked*()> get;
    std::function<bool(Tracked*)> set;  // false when the candidate is not of the target type
};

/// A type-erased list field.
struct ListSlot {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    /// Visits element `i` as a field named `name` of the given visitor.
    std::function<void(Fields&, std::size_t i, std::string_view name)> element;
};

/// A type-erased nested record.
struct StructSlot {
    std::function<void(Fields&)> describe;
};

/// A number stored as an enumeration or another integer type.
struct IntegerSlot {
    std::function<std::int64_t()> get;
    std::function<void(std::int64_t)> set;
};

/// Something content names by path: a sprite, a sound, a clip, a template, a font, a material.
/// The field holds the name; `kind` tells the loader where to look it up and `resolve` binds it,
/// answering false when no such asset exists.
struct AssetSlot {
    std::string_view kind;
    std::string* path;
    std::function<bool()> resolve;
};

/// The visitor behind `Describe`: content loading, template copying and member lookup by name all
/// walk a class's fields through it, so the list of what content may set is written once.
/// `fields("radius", radius)("force", force)`.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        Field(name, value);
        return *this;
    }

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, std::int64_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, glm::vec2& value) = 0;
    virtual void Field(std::string_view name, glm::vec3& value) = 0;
    virtual void Field(std::string_view name, glm::vec4& value) = 0;
    virtual void Field(std::string_view name, glm::quat& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, IntegerSlot slot) = 0;
    virtual void Field(std::string_view name, RefSlot slot) = 0;
    virtual void Field(std::string_view name, ListSlot slot) = 0;
    virtual void Field(std::string_view name, StructSlot slot) = 0;
    virtual void Field(std::string_view name, AssetSlot slot) = 0;

    template <class T>
    requires(std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int> &&
                                   !std::is_same_v<T, std::int64_t>)) void Field(std::string_view name, T& value) {
        Field(name, IntegerSlot{[&value] { return static_cast<std::int64_t>(value); },
                                [&value](std::int64_t v) { value = static_cast<T>(v); }});
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& ref) {
        Field(name, RefSlot{std::type_index(typeid(T)), [&ref]() -> Tracked* { return ref.TryGet(); },
                            [&ref](Tracked* t) {
                                if (!t) {
                                    ref = nullptr;
                                    return true;
                                }
                                T* typed = dynamic_cast<T*>(t);
                                if (!typed)
                                    return false;
                                ref = typed;
                                return true;
                            }});
    }

    template <AssetHandle T>
    void Field(std::string_view name, T& asset) {
        Field(name, asset.assetSlot());
    }

    template <Describable T>
    void Field(std::string_view name, T& record) {
        Field(name, StructSlot{[&record](Fields& f) { record.Describe(f); }});
    }

    template <class T>
    void Field(std::string_view name, std::vector<T>& list) {
        Field(name, ListSlot{[&list] { return list.size(); }, [&list](std::size_t n) { list.resize(n); },
                             [&list](Fields& f, std::size_t i, std::string_view n) { f.Field(n, list[i]); }});
    }
};

}  // namespace engine
