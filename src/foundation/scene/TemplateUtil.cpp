/*
 * Loads content by resource name and builds scene objects from templates, primitive shapes or
 * nothing. The loaders share one pattern: an empty or unknown name is logged and gives null, and
 * texts and sounds once found are kept for later calls. Each template copy passes through Copy,
 * which fixes the order of naming, placing, parenting and activating. FindActive searches the
 * active scene before the persistent one, and the parentless GetOrCreateTransform and
 * RenameTransform rely on it.
 */
#include "foundation/scene/TemplateUtil.h"

#include <map>

#include "engine/animation/ClipAsset.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/MeshRenderer.h"
#include "foundation/math/VectorExtension.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik::TemplateUtil {
namespace {

// "ui/Panel" gives "Panel", and a path without a slash comes back whole. The result is a view into
// path and must not outlive its text.
std::string_view LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

engine::Object& Copy(const engine::Object& prefab, std::string_view name, engine::Object* parent,
                     const glm::vec3& position, const glm::vec3& rotation) {
    // A copy belongs to its parent's scene; without a parent it goes into the active one.
    engine::Scene& scene = parent ? parent->scene() : engine::Engine::Get().activeScene();
    engine::Object& copy = engine::Instantiate(prefab, scene, false);
    copy.setName(std::string(name));
    copy.setPosition(position);
    copy.setRotation(FromEuler(rotation));
    copy.setParent(parent, true);
    // The active flag is set last, when name, placement and parent are settled, and follows the
    // template's own flag, so a copy of an inactive template ends up inactive.
    copy.setActive(prefab.activeSelf());
    return copy;
}

}  // namespace

namespace detail {

void LogEmpty(std::string_view res) {
    engine::Log::Error(engine::Format("[TAVIK::TemplateUtil] {0}:: res={1}", "Load", res));
}

void LogNotLoaded(std::string_view res) {
    engine::Log::Error(engine::Format("[TAVIK::TemplateUtil] {0}:: not loaded, res={1}", "Load", res));
}

bool SettingsExist(std::string_view res) {
    if (res.empty()) {
        LogEmpty(res);
        return false;
    }
    // This only locates the file; its content is not read here.
    if (!engine::Resources::Locate("settings/" + std::string(res) + ".yaml")) {
        LogNotLoaded(res);
        return false;
    }
    return true;
}

const TextAsset* LoadText(std::string_view res) {
    if (res.empty()) {
        LogEmpty(res);
        return nullptr;
    }
    // Map nodes do not move, so returned pointers stay valid as other texts are added. A miss is
    // not stored, so the next call searches and logs again.
    static std::map<std::string, TextAsset, std::less<>> loaded;
    if (const auto it = loaded.find(res); it != loaded.end())
        return &it->second;
    // The name is tried as given, then with each extension in this order: if "data" exists as both
    // .txt and .json, the .txt wins.
    for (const char* extension : {"", ".txt", ".json", ".yaml", ".bytes"}) {
        const std::string file = std::string(res) + extension;
        if (!engine::Resources::Locate(file))
            continue;
        const std::string_view last = LastPart(res);
        // An extension is cut from the asset's name only when res itself carried it: "cfg/a.json"
        // found as given is named "a", while "cfg/a.b" found as "cfg/a.b.txt" keeps "a.b". With
        // npos, substr takes the whole part.
        const std::size_t dot = *extension ? std::string_view::npos : last.rfind('.');
        TextAsset asset{std::string(last.substr(0, dot)), engine::Resources::ReadFile(file)};
        return &loaded.emplace(std::string(res), std::move(asset)).first->second;
    }
    LogNotLoaded(res);
    return nullptr;
}

const engine::gfx::Sprite* LoadSprite(std::string_view res) {
    if (res.empty()) {
        LogEmpty(res);
        return nullptr;
    }
    auto& atlases = engine::gfx::AtlasLibrary::Shared();
    // FindSprite returns a reference and cannot report a missing sprite as null, so existence is
    // checked first.
    if (!atlases.SpriteExists(res)) {
        LogNotLoaded(res);
        return nullptr;
    }
    return &atlases.FindSprite(res);
}

const SoundClip* LoadSound(std::string_view res) {
    if (res.empty()) {
        LogEmpty(res);
        return nullptr;
    }
    static std::map<std::string, SoundClip, std::less<>> found;
    if (const auto it = found.find(res); it != found.end())
        return &it->second;
    // Exists() must come before Get(), so that audio is only asked when it is there. A miss is not
    // stored, so a sound requested too early can still be found later.
    if (!engine::Audio::Exists() || !engine::Audio::Get().HasItem(std::string(res))) {
        LogNotLoaded(res);
        return nullptr;
    }
    return &found.emplace(std::string(res), SoundClip{std::string(res)}).first->second;
}

std::shared_ptr<const engine::AnimationClip> LoadClip(std::string_view res) {
    if (res.empty()) {
        LogEmpty(res);
        return nullptr;
    }
    auto clip = engine::Clips::Find(std::string(res));
    if (!clip)
        LogNotLoaded(res);
    return clip;
}

}  // namespace detail

engine::Object* Load(std::string_view res) {
    if (res.empty()) {
        detail::LogEmpty(res);
        return nullptr;
    }
    engine::Object* loaded = engine::Resources::TryLoadTemplate(res);
    if (!loaded)
        detail::LogNotLoaded(res);
    return loaded;
}

engine::Object& Instantiate(const engine::Object& prefab, engine::Object* parent) {
    return Copy(prefab, prefab.name(), parent, glm::vec3(0), glm::vec3(0));
}

engine::Object& Instantiate(const engine::Object& prefab, engine::Object* parent, const glm::vec3& position,
                            const glm::vec3& rotation) {
    return Copy(prefab, prefab.name(), parent, position, rotation);
}

engine::Object* Instantiate(std::string_view res, engine::Object* parent) {
    return Instantiate(res, parent, glm::vec3(0), glm::vec3(0));
}

engine::Object* Instantiate(std::string_view res, engine::Object* parent, const glm::vec3& position,
                            const glm::vec3& rotation) {
    const engine::Object* prefab = Load(res);
    if (!prefab)
        return nullptr;
    // The copy is named after the last part of res, not after the template, unlike the overloads
    // that take a prefab.
    return &Copy(*prefab, LastPart(res), parent, position, rotation);
}

engine::Object& CreateEmpty(std::string_view name, engine::Object* parent, const glm::vec3& position,
                            const glm::vec3& rotation) {
    engine::Object& object =
        engine::Engine::Get().activeScene().CreateObject(name.empty() ? std::string("Object") : std::string(name));
    object.setPosition(position);
    object.setRotation(FromEuler(rotation));
    object.setParent(parent, true);
    return object;
}

namespace {
// Shared by GetPrimitiveMesh, which reads it, and CreatePrimitiveMesh, which fills it; the map is
// built on first use.
std::map<engine::gfx::PrimitiveType, std::shared_ptr<const engine::gfx::Mesh>>& PrimitiveMeshes() {
    static std::map<engine::gfx::PrimitiveType, std::shared_ptr<const engine::gfx::Mesh>> meshes;
    return meshes;
}
}  // namespace

engine::Object& CreatePrimitive(engine::gfx::PrimitiveType type, bool withCollider) {
    // The engine's own primitive serves the collider case. Otherwise the object is put together
    // from a mesh filter and a renderer, so it has no collider to remove.
    if (withCollider)
        return engine::CreatePrimitive(type);
    engine::Object& object = engine::Engine::Get().activeScene().CreateObject(std::string(PrimitiveName(type)));
    object.AddComponent<engine::MeshFilter>().setSharedMesh(GetPrimitiveMesh(type));
    object.AddComponent<engine::MeshRenderer>();
    return object;
}

std::shared_ptr<const engine::gfx::Mesh> GetPrimitiveMesh(engine::gfx::PrimitiveType type) {
    auto& meshes = PrimitiveMeshes();
    if (auto it = meshes.find(type); it != meshes.end())
        return it->second;
    return CreatePrimitiveMesh(type);
}

std::shared_ptr<const engine::gfx::Mesh> CreatePrimitiveMesh(engine::gfx::PrimitiveType type) {
    engine::Object& temporary = engine::CreatePrimitive(type);
    // The shared pointer must be taken before the temporary object is destroyed; it then keeps the
    // mesh alive by itself.
    std::shared_ptr<const engine::gfx::Mesh> mesh = temporary.GetComponent<engine::MeshFilter>()->sharedMesh();
    engine::DestroyImmediate(temporary);
    // A direct call replaces any stored mesh, so later GetPrimitiveMesh calls return the new one,
    // while earlier holders keep theirs.
    PrimitiveMeshes()[type] = mesh;
    return mesh;
}

engine::Object* FindActive(std::string_view name) {
    engine::Engine& engine = engine::Engine::Get();
    for (engine::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        // A name with a slash is treated as a path, with one leading slash dropped: "/Root/Panel"
        // and "Root/Panel" search alike. If the path leads to nothing or to a hidden object, the
        // next scene is tried, without a search by plain name.
        if (name.find('/') != std::string_view::npos) {
            std::string_view path = name;
            if (path.starts_with('/'))
                path.remove_prefix(1);
            if (auto* found = scene->Find(path); found && found->activeInHierarchy())
                return found;
            continue;
        }
        for (auto* root : scene->roots()) {
            if (auto* found = SceneObjectExtension::FindActiveNamed(*root, name))
                return found;
        }
    }
    return nullptr;
}

engine::Object& GetOrCreateTransform(std::string_view name) {
    if (auto* found = FindActive(name))
        return *found;
    // For a missing path only the last part is created: "Root/Panel" makes an object named "Panel"
    // and no "Root".
    return engine::Engine::Get().activeScene().CreateObject(std::string(LastPart(name)));
}

engine::Object& GetOrCreateTransform(std::string_view name, engine::Object& parent) {
    // The search goes through the parent, not FindActive, so a match elsewhere in the scenes is
    // not used.
    if (auto* found = parent.Find(name))
        return *found;
    engine::Object& child = engine::Engine::Get().activeScene().CreateObject(std::string(name));
    child.setParent(&parent, true);
    return child;
}

// Only an object FindActive can reach is renamed; null means nothing was changed.
engine::Object* RenameTransform(std::string_view name, std::string_view newName) {
    engine::Object* found = FindActive(name);
    if (found)
        found->setName(std::string(newName));
    return found;
}

}  // namespace Tavik::TemplateUtil
