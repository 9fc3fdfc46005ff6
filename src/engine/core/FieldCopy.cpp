/*
 * Copies one component's described fields into another in two passes. The source's `Describe`
 * first runs against a recorder that stores a pointer or a set of accessors for each field; the
 * target's `Describe` then runs against a writer that takes those slots in the same sequence and
 * assigns through them. Fields pair up by position and slot type, not by name, so both objects
 * have to describe the same fields in the same order. Lists and nested records repeat both passes
 * one level down. Recorder storage is kept per thread and used as a stack.
 */
#include "engine/core/FieldCopy.h"

#include <deque>
#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace {

using Slot = std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*, glm::vec2*, glm::vec3*, glm::vec4*,
                          glm::quat*, Color*, IntegerSlot, RefSlot, ListSlot, StructSlot, AssetSlot>;

/// Records the fields of one object, in the order they are described. Recorders nest (a list or a
/// record inside a component has one of its own), and each depth of nesting keeps its slot list
/// from copy to copy: a template copy records hundreds of fields, and fresh lists cost an
/// allocation at every doubling of each.
class Recorder final : public Fields {
public:
    Recorder() : slots(Take()) {}
    ~Recorder() {
        // Clearing drops the slots but keeps the capacity for the next recorder at this depth.
        // Only a counter is lowered, so recorders have to die in the reverse order of their
        // creation, as scoped locals do.
        slots.clear();
        --depth;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Slot>& slots;

    using Fields::Field;
    // Stores the address, not the value: the source must stay alive and unmoved until the writer
    // has finished.
    void Field(std::string_view, bool& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, int& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, std::int64_t& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, float& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, double& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, std::string& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, glm::vec2& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, glm::vec3& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, glm::vec4& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, glm::quat& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, Color& v) override { slots.emplace_back(&v); }
    void Field(std::string_view, IntegerSlot s) override { slots.emplace_back(std::move(s)); }
    void Field(std::string_view, RefSlot s) override { slots.emplace_back(std::move(s)); }
    void Field(std::string_view, ListSlot s) override { slots.emplace_back(std::move(s)); }
    void Field(std::string_view, StructSlot s) override { slots.emplace_back(std::move(s)); }
    void Field(std::string_view, AssetSlot s) override { slots.emplace_back(std::move(s)); }

private:
    static std::vector<Slot>& Take() {
        // A list is added only when a depth is reached for the first time. Outer recorders hold
        // references into the deque, and `emplace_back` leaves those valid.
        if (depth == lists.size())
            lists.emplace_back();
        return lists[depth++];
    }
    static thread_local inline std::deque<std::vector<Slot>> lists;  // grows without moving a list
    static thread_local inline std::size_t depth = 0;
};

/// Walks the fields of the copy and writes each from the recorded slot at the same place.
class Writer final : public Fields {
public:
    Writer(std::vector<Slot>& from, const RemapTable& remap) : from(from), remap(remap) {}

    using Fields::Field;
    void Field(std::string_view, bool& v) override { Plain(v); }
    void Field(std::string_view, int& v) override { Plain(v); }
    void Field(std::string_view, std::int64_t& v) override { Plain(v); }
    void Field(std::string_view, float& v) override { Plain(v); }
    void Field(std::string_view, double& v) override { Plain(v); }
    void Field(std::string_view, std::string& v) override { Plain(v); }
    void Field(std::string_view, glm::vec2& v) override { Plain(v); }
    void Field(std::string_view, glm::vec3& v) override { Plain(v); }
    void Field(std::string_view, glm::vec4& v) override { Plain(v); }
    void Field(std::string_view, glm::quat& v) override { Plain(v); }
    void Field(std::string_view, Color& v) override { Plain(v); }
    void Field(std::string_view, IntegerSlot s) override {
        if (auto* src = Next<IntegerSlot>())
            s.set(src->get());
    }
    void Field(std::string_view, RefSlot s) override {
        auto* src = Next<RefSlot>();
        if (!src)
            return;
        Tracked* target = src->get();
        if (auto it = remap.find(target); it != remap.end())
            target = it->second;
        s.set(target);
    }
    void Field(std::string_view name, ListSlot s) override {
        auto* src = Next<ListSlot>();
        if (!src)
            return;
        const std::size_t n = src->size();
        // Resizing comes before the visits because each visit hands out a reference into the list,
        // which a later resize could invalidate.
        s.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The recorder is declared before the writer, which refers to its slots, and so
            // outlives it. Both are new for each element, so matching starts again at slot 0.
            Recorder r;
            src->element(r, i, name);
            Writer w(r.slots, remap);
            s.element(w, i, name);
        }
    }
    void Field(std::string_view, StructSlot s) override {
        auto* src = Next<StructSlot>();
        if (!src)
            return;
        Recorder r;
        src->describe(r);
        Writer w(r.slots, remap);
        s.describe(w);
    }
    void Field(std::string_view, AssetSlot s) override {
        auto* src = Next<AssetSlot>();
        if (!src)
            return;
        *s.path = *src->path;
        // The path is already copied at this point, so the binding sees the new name. A slot
        // without a resolver just receives the path.
        if (s.resolve)
            s.resolve();
    }

private:
    template <class T>
    T* Next() {
        if (index >= from.size())
            return nullptr;
        // The index moves on even when the slot holds another type, so a mismatch leaves that one
        // field untouched and later fields still line up.
        return std::get_if<T>(&from[index++]);
    }
    template <class T>
    void Plain(T& v) {
        // `Next` returns a pointer to the stored pointer, hence the double dereference.
        if (auto* src = Next<T*>())
            v = **src;
    }
    std::vector<Slot>& from;
    const RemapTable& remap;
    std::size_t index = 0;
};

}  // namespace

void CopyFields(Component& from, Component& to, const RemapTable& remap) {
    Recorder r;
    from.Describe(r);
    Writer w(r.slots, remap);
    to.Describe(w);
}

}  // namespace engine
