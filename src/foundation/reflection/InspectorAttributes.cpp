/*
 * Gathers a component's field names, editor attributes and button methods by running its
 * `Describe` once with a private visitor. `Read` creates that visitor, `Describe` reports each
 * field to it, and the free functions `Attach` and `ExposeMethod` find it again behind the
 * `engine::Fields` reference. With another visitor those two do nothing, so one `Describe` serves
 * both the editor and content loading.
 */
#include "foundation/reflection/InspectorAttributes.h"

#include <stdexcept>

namespace Tavik::Inspector {

namespace {

/// The visitor that keeps field names and the attributes attached to them.
class Reader final : public engine::Fields {
public:
    Description out;

    void Attach(std::string_view field, FieldAttribute attribute) {
        // The prefix lets a nested record name its fields locally: inside "servers", attaching to
        // "hosts" looks for "servers.hosts".
        const std::string name = prefix + std::string(field);
        // Searching from the back reaches the field described last first, which is the usual
        // target. If a name was described twice, the later one gets the attribute.
        for (auto it = out.fields.rbegin(); it != out.fields.rend(); ++it) {
            if (it->name == name) {
                it->attributes.push_back(std::move(attribute));
                return;
            }
        }
        throw std::logic_error("An inspector attribute names a field that was not described: " + name);
    }
    void Expose(std::string_view method, ExposeMethodInEditorAttribute attribute, std::function<void()> call) {
        out.methods.push_back({std::string(method), std::move(attribute), std::move(call)});
    }

    void Field(std::string_view name, bool&) override { Note(name); }
    void Field(std::string_view name, int&) override { Note(name); }
    void Field(std::string_view name, std::int64_t&) override { Note(name); }
    void Field(std::string_view name, float&) override { Note(name); }
    void Field(std::string_view name, double&) override { Note(name); }
    void Field(std::string_view name, std::string&) override { Note(name); }
    void Field(std::string_view name, glm::vec2&) override { Note(name); }
    void Field(std::string_view name, glm::vec3&) override { Note(name); }
    void Field(std::string_view name, glm::vec4&) override { Note(name); }
    void Field(std::string_view name, glm::quat&) override { Note(name); }
    void Field(std::string_view name, engine::Color&) override { Note(name); }
    void Field(std::string_view name, engine::IntegerSlot) override { Note(name); }
    void Field(std::string_view name, engine::RefSlot) override { Note(name); }
    void Field(std::string_view name, engine::ListSlot) override { Note(name); }
    void Field(std::string_view name, engine::AssetSlot) override { Note(name); }
    // The record is noted before its members, and its name then becomes part of their prefix.
    // Restoring the saved prefix afterwards keeps the fields that follow the record from being
    // named as if they were inside it.
    void Field(std::string_view name, engine::StructSlot slot) override {
        Note(name);
        const std::string outer = prefix;
        prefix += std::string(name) + ".";
        slot.describe(*this);
        prefix = outer;
    }

private:
    void Note(std::string_view name) { out.fields.push_back({prefix + std::string(name), {}}); }

    std::string prefix;
};

}  // namespace

// The name is the full path, such as "servers.hosts". The pointer leads into `fields`, so it lasts
// only as long as this description and its unchanged vector.
const FieldInfo* Description::Find(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

void Attach(engine::Fields& fields, std::string_view field, FieldAttribute attribute) {
    if (auto* reader = dynamic_cast<Reader*>(&fields))
        reader->Attach(field, std::move(attribute));
}

void ExposeMethod(engine::Fields& fields, std::string_view method, ExposeMethodInEditorAttribute attribute,
                  std::function<void()> call) {
    if (auto* reader = dynamic_cast<Reader*>(&fields))
        reader->Expose(method, std::move(attribute), std::move(call));
}

Description Read(const std::function<void(engine::Fields&)>& describe) {
    Reader reader;
    describe(reader);
    // A member of a local object is not moved implicitly on return; without `std::move` the
    // vectors and callbacks would be copied.
    return std::move(reader.out);
}

}  // namespace Tavik::Inspector
