/*
 * Turns property names into small process-wide numbers and keeps typed values under them. The
 * setters go through `Slot`, which finds or adds the entry for a number, and the getters and
 * comparison go through `Find`. Both search the list from the front, and `Slot` keeps each number
 * in it at most once.
 */
#include "engine/graphics/Properties.h"

#include <deque>
#include <unordered_map>

namespace engine::gfx {

namespace {
struct Names {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};
Names& Table() {
    static Names table;
    return table;
}
}  // namespace

int PropertyToId(std::string_view name) {
    Names& t = Table();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end())
        return it->second;
    // Numbers count up from 0 in the order names are first asked for: with three names known, the
    // next new one gets 3.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(t.names.back(), id);
    return id;
}

// The reference holds only until the next new entry, since adding one may move the list.
PropertySet::Entry& PropertySet::Slot(int id, Kind kind) {
    for (Entry& e : entries) {
        if (e.id == id) {
            e.kind = kind;
            return e;
        }
    }
    entries.push_back({id, kind, {0, 0, 0, 0}, nullptr});
    return entries.back();
}

void PropertySet::SetFloat(int id, float value) {
    Entry& e = Slot(id, Kind::Float);
    e.value = {value, 0, 0, 0};
    // A reused slot may still hold a texture, which would be kept alive and spoil comparison.
    e.texture.reset();
}

void PropertySet::SetColor(int id, Color value) {
    Entry& e = Slot(id, Kind::Color);
    e.value = {value.r, value.g, value.b, value.a};
    e.texture.reset();
}

void PropertySet::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Entry& e = Slot(id, Kind::Texture);
    e.value = {0, 0, 0, 0};
    e.texture = std::move(texture);
}

const PropertySet::Entry* PropertySet::Find(int id) const {
    for (const Entry& e : entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

std::optional<float> PropertySet::GetFloat(int id) const {
    const Entry* e = Find(id);
    // A colour read as a float gives its red part.
    if (e == nullptr || e->kind == Kind::Texture)
        return std::nullopt;
    return e->value.x;
}

std::optional<Color> PropertySet::GetColor(int id) const {
    const Entry* e = Find(id);
    if (e == nullptr || e->kind != Kind::Color)
        return std::nullopt;
    return Color{e->value.r, e->value.g, e->value.b, e->value.a};
}

std::shared_ptr<Texture> PropertySet::GetTexture(int id) const {
    const Entry* e = Find(id);
    return e != nullptr && e->kind == Kind::Texture ? e->texture : nullptr;
}

bool PropertySet::operator==(const PropertySet& other) const {
    if (entries.size() != other.entries.size())
        return false;
    // Order does not matter: with equal sizes and unique numbers, finding each entry in the other
    // set is enough.
    for (const Entry& e : entries) {
        const Entry* o = other.Find(e.id);
        if (o == nullptr || o->kind != e.kind || o->value != e.value || o->texture != e.texture)
            return false;
    }
    return true;
}

}  // namespace engine::gfx
