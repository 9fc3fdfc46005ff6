/*
 * Looks up one member by name by letting an object describe itself to a visitor that keeps the
 * matching value and passes over the rest. The templates in the header start a lookup with
 * `ReadField` or `ReadProperty`, and `GetNestedObject` then calls `ReadMember` for each further
 * step of a path. Values travel as `std::any`, whose exact stored type decides whether the next
 * step can go on. A missing member is reported as false, while a step from a null handle or from
 * no value throws.
 */
#include "foundation/reflection/ObjectExtension.h"

#include <cstdint>
#include <stdexcept>

#include "engine/content/Settings.h"
#include "engine/core/Component.h"

namespace Tavik::ObjectExtension::detail {
namespace {

// Visits every field and keeps the one with the wanted name.
class FieldReader final : public engine::Fields {
public:
    explicit FieldReader(std::string_view wanted) : wanted(wanted) {}
    // Kept apart from `value`, because a field can be found and still hold a null handle.
    bool found = false;
    std::any value;

    void Field(std::string_view name, bool& v) override { Take(name, v); }
    void Field(std::string_view name, int& v) override { Take(name, v); }
    void Field(std::string_view name, std::int64_t& v) override { Take(name, v); }
    void Field(std::string_view name, float& v) override { Take(name, v); }
    void Field(std::string_view name, double& v) override { Take(name, v); }
    void Field(std::string_view name, std::string& v) override { Take(name, v); }
    void Field(std::string_view name, glm::vec2& v) override { Take(name, v); }
    void Field(std::string_view name, glm::vec3& v) override { Take(name, v); }
    void Field(std::string_view name, glm::vec4& v) override { Take(name, v); }
    void Field(std::string_view name, glm::quat& v) override { Take(name, v); }
    void Field(std::string_view name, engine::Color& v) override { Take(name, v); }
    void Field(std::string_view name, engine::IntegerSlot slot) override {
        if (Matches(name))
            value = slot.get();
    }
    void Field(std::string_view name, engine::RefSlot slot) override {
        if (Matches(name))
            value = slot.get();
    }
    void Field(std::string_view name, engine::ListSlot slot) override {
        if (Matches(name))
            value = slot;
    }
    // The visitor does not descend into the record, so a member of it is not found by its bare
    // name from outside. Wrapping the slot in `Record` lets `ReadMember` walk it: for
    // "servers.hosts" the first step yields the record "servers" and the second looks for "hosts"
    // in it.
    void Field(std::string_view name, engine::StructSlot slot) override {
        if (Matches(name))
            value = Record{slot};
    }
    void Field(std::string_view name, engine::AssetSlot slot) override {
        if (Matches(name))
            value = *slot.path;
    }

private:
    // Has a side effect: a match sets `found`, so callers must store the value straight after it.
    // When two fields share a name, the first one described wins.
    bool Matches(std::string_view name) {
        if (found || name != wanted)
            return false;
        found = true;
        return true;
    }
    template <class T>
    void Take(std::string_view name, const T& v) {
        if (Matches(name))
            value = v;
    }
    // Only a view, so the name must outlive the reader; `ReadField` keeps to this by using the
    // reader within its own call.
    std::string_view wanted;
};

class PropertyReader final : public Properties {
public:
    explicit PropertyReader(std::string_view wanted) : wanted(wanted) {}
    bool found = false;
    std::any value;

    // The getter runs only for the wanted property, so the cost and side effects of the other
    // getters are avoided.
    void Property(std::string_view name, const std::function<std::any()>& read) override {
        if (!found && name == wanted) {
            found = true;
            value = read();
        }
    }

private:
    std::string_view wanted;
};

}  // namespace

// `value` is left as it was when the name is not found. `GetFieldOrProperty` relies on the
// returned flag to try the properties next.
bool ReadField(const std::function<void(engine::Fields&)>& describe, std::string_view name, std::any& value) {
    FieldReader reader(name);
    describe(reader);
    if (reader.found)
        value = std::move(reader.value);
    return reader.found;
}

bool ReadProperty(const std::function<void(Properties&)>& describe, std::string_view name, std::any& value) {
    PropertyReader reader(name);
    describe(reader);
    if (reader.found)
        value = std::move(reader.value);
    return reader.found;
}

// Only described fields are searched here; properties can be reached just in the first step of a
// path. `typeName` is filled before the search, so that the caller can name the object in its
// error message when the result is false.
bool ReadMember(const std::any& from, std::string_view name, std::any& value, std::string& typeName) {
    if (const auto* record = std::any_cast<Record>(&from)) {
        typeName = "Record";
        return ReadField(record->slot.describe, name, value);
    }
    // `any_cast` matches the stored type exactly, so a handle has to be stored as
    // `engine::Tracked*` and not as a pointer to a derived class.
    if (const auto* tracked = std::any_cast<engine::Tracked*>(&from)) {
        // This must come before `typeid(**tracked)`, which would throw `std::bad_typeid` on a null
        // pointer.
        if (*tracked == nullptr)
            throw std::invalid_argument("member '" + std::string(name) + "' of an empty handle");
        typeName = ShortTypeName(typeid(**tracked));
        if (auto* component = dynamic_cast<engine::Component*>(*tracked))
            return ReadField([component](engine::Fields& f) { component->Describe(f); }, name, value);
        if (auto* settings = dynamic_cast<engine::Settings*>(*tracked))
            return ReadField([settings](engine::Fields& f) { settings->Describe(f); }, name, value);
        return false;
    }
    typeName = from.has_value() ? ShortTypeName(from.type()) : "none";
    if (!from.has_value())
        throw std::invalid_argument("member '" + std::string(name) + "' of no value");
    // Plain values such as numbers and strings have no members, so a path cannot continue past
    // them.
    return false;
}

std::string NotFound(const char* what, std::string_view name, const std::string& typeName) {
    return engine::Format("Couldn't find {0} with the name of '{1}' inside of the object '{2}'", what, name, typeName);
}

}  // namespace Tavik::ObjectExtension::detail

namespace Tavik::ObjectExtension {

// Compares exact types: `bool`, `char` and `long double` do not count as numeric, while `signed
// char` and `unsigned char` do.
bool IsNumbericType(const std::type_info& type) {
    return type == typeid(signed char) || type == typeid(unsigned char) || type == typeid(short) ||
           type == typeid(unsigned short) || type == typeid(int) || type == typeid(unsigned) || type == typeid(long) ||
           type == typeid(unsigned long) || type == typeid(long long) || type == typeid(unsigned long long) ||
           type == typeid(float) || type == typeid(double);
}

bool IsNumbericType(const std::any& obj) {
    if (!obj.has_value())
        throw std::invalid_argument("IsNumbericType of no value");
    return IsNumbericType(obj.type());
}

}  // namespace Tavik::ObjectExtension
