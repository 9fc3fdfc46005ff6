/*
 * Owns a scene's objects in one flat list and keeps the roots as plain pointers beside it; the
 * tree itself lives in the objects' parent and child links.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Object* parent) {
    Scene& home = parent ? *parent->ownerScene : *this;
    auto owned = std::unique_ptr<Object>(new Object(home, std::move(name)));
    Object& o = *owned;
    home.objects.push_back(std::move(owned));
    if (parent) {
        o.parentObject = parent;
        parent->childObjects.push_back(&o);
        o.hierarchyActive = parent->hierarchyActive;
    } else {
        home.rootObjects.push_back(&o);
    }
    return o;
}

// "A/B/C" looks for root A and hands it "B/C". The first root of that name decides, even if a
// later namesake has the path.
Object* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto* r : rootObjects) {
        if (r->name() == first)
            return slash == std::string_view::npos ? r : r->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// With three roots, 1 inserts before the second, while -1 or 4 appends.
void Scene::AddRoot(Object& o, int index) {
    if (index < 0 || index > static_cast<int>(rootObjects.size()))
        rootObjects.push_back(&o);
    else
        rootObjects.insert(rootObjects.begin() + index, &o);
}

void Scene::RemoveRoot(Object& o) {
    std::erase(rootObjects, &o);
}

// Moves ownership only, so the object's address stays the same; parent links and root lists are
// left to the caller.
void Scene::Transfer(Object& o, Scene& to) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](auto& p) { return p.get() == &o; });
    if (it != objects.end()) {
        to.objects.push_back(std::move(*it));
        objects.erase(it);
    }
    o.ownerScene = &to;
    for (auto* c : o.childObjects)
        Transfer(*c, to);
}

}  // namespace engine
