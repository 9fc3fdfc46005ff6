/*
 * Turns YAML files below one content root into scenes, templates, settings and records. Templates
 * and scenes pass through a Builder in a fixed order: objects are made and their components
 * filled, then "@path" references are bound, and only then are the roots activated. One shared
 * State holds the root folder, the loaded templates by path, the paths being loaded, and the
 * per-kind asset hooks. Loading recurses when a file names another template, and each nested load
 * uses its own Builder. Settings and records skip the Builder and go straight to YamlFields.
 */
#include "engine/content/Resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/content/YamlFields.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"

namespace engine::Resources {
namespace {

struct State {
    std::filesystem::path root = "content";
    // Lookups test the Ref as well as the key, so an entry whose Ref tests false is loaded again.
    // std::less<> allows a search by string_view without building a string.
    std::map<std::string, Ref<Object>, std::less<>> templates;
    std::unordered_set<std::string> loading;  // templates being read, to catch a base cycle
    std::map<std::string, AssetCheck, std::less<>> checks;
    std::map<std::string, AssetRelease, std::less<>> releases;
};
// Built on the first call, so it can be used while other statics are still being initialised.
State& S() {
    static State s;
    return s;
}

YAML::Node Parse(const std::string& relative) {
    auto full = Locate(relative);
    if (!full)
        throw ContentError(fmt::format("{}: no such content file", relative));
    try {
        return YAML::LoadFile(full->string());
    } catch (const YAML::Exception& e) {
        throw ContentError(fmt::format("{}:{}: {}", relative, e.mark.line + 1, e.msg));
    }
}

/// Builds objects from their YAML description. References are bound at the end, against the
/// objects that this file built.
class Builder {
public:
    Builder(std::string file, Scene& scene) : file(std::move(file)), scene(scene) {}

    // A node that was not parsed from text can have a negative mark line; the message then names
    // the file alone.
    std::string Where(const YAML::Node& node) const {
        return node.Mark().line >= 0 ? fmt::format("{}:{}", file, node.Mark().line + 1) : file;
    }

    /// One object node; returns the object. `root` objects are made inactive until all is built.
    Object& BuildObject(const YAML::Node& node, Object* parent) {
        if (!node.IsMap())
            throw ContentError(fmt::format("{}: an object is a map", Where(node)));
        static const std::set<std::string> keys = {"name",     "tag",      "layer", "active",
                                                   "position", "rotation", "scale", "components",
                                                   "children", "template", "set"};
        // Runs before anything is created, so a misspelt key leaves no object behind for this
        // node.
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!keys.count(it->first.as<std::string>()))
                throw ContentError(
                    fmt::format("{}: an object has no property '{}'", Where(it->first), it->first.as<std::string>()));

        Object* made;
        if (auto t = node["template"]) {
            Object& tmpl = TemplateAt(t);
            // A child copy goes straight under its parent. A root copy is made with its template's
            // own active flag noted in `rootActive`; an 'active' key in this node overwrites that
            // note in ApplyProperties.
            if (parent) {
                made = &Instantiate(tmpl, parent);
            } else {
                made = &Instantiate(tmpl, scene, false);
                rootActive[made] = tmpl.activeSelf();
            }
        } else {
            made = &scene.CreateObject(node["name"] ? node["name"].as<std::string>() : "Object", parent);
            // Keeps hooks from running on a half-built tree. No flag is noted here, so Activate
            // switches this root on unless the node says 'active: false'.
            if (!parent)
                made->setActive(false);
        }
        Object& o = *made;
        ApplyProperties(o, node);
        if (auto list = node["components"]) {
            if (!list.IsSequence())
                throw ContentError(fmt::format("{}: 'components' is a list", Where(list)));
            for (const auto& c : list)
                AddComponent(o, c);
        }
        // Comes after 'components', so it can also change a component added just above, and before
        // 'children', so its paths reach the objects that came with the template but not those
        // this node adds.
        if (auto set = node["set"])
            ApplyOverrides(o, set);
        if (auto children = node["children"]) {
            if (!children.IsSequence())
                throw ContentError(fmt::format("{}: 'children' is a list", Where(children)));
            // The same builder handles the whole subtree, so references at any depth collect in
            // one list and are bound together.
            for (const auto& c : children)
                BuildObject(c, &o);
        }
        return o;
    }

    // Changes only what the node names; everything else keeps the value it had, which is how a
    // copy inherits from its template. BuildObject, ApplyOverrides and LoadTemplate all rely on
    // this.
    void ApplyProperties(Object& o, const YAML::Node& node) {
        try {
            if (auto n = node["name"])
                o.setName(n.as<std::string>());
            if (auto n = node["tag"])
                o.setTag(n.as<std::string>());
            if (auto n = node["layer"])
                o.setLayer(n.as<int>());
            if (auto n = node["position"])
                o.setLocalPosition(YamlFields::Vec3(n, Where(n)));
            if (auto n = node["rotation"])
                o.setLocalRotation(YamlFields::Rotation(n, Where(n)));
            if (auto n = node["scale"])
                o.setLocalScale(YamlFields::Vec3(n, Where(n)));
            if (auto n = node["active"]) {
                // A child's flag can be set at once because its root is still inactive. A root's
                // flag is only noted: setting it here would start hooks before references are
                // bound.
                if (o.parent())
                    o.setActive(n.as<bool>());
                else
                    rootActive[&o] = n.as<bool>();
            }
        } catch (const YAML::Exception& e) {
            throw ContentError(fmt::format("{}: {}", Where(node), e.msg));
        } catch (const std::out_of_range& e) {
            // std::out_of_range does not derive from YAML::Exception, so it needs its own handler
            // to gain the file and line.
            throw ContentError(fmt::format("{}: {}", Where(node), e.what()));
        }
    }

    Object& TemplateAt(const YAML::Node& n) {
        const std::string path = n.as<std::string>();
        try {
            return LoadTemplate(path);
        } catch (const ContentError& e) {
            // Each level adds its own place, so a fault deep in nested templates reads as a chain,
            // from the file that asked down to the file at fault.
            throw ContentError(fmt::format("{}: in template '{}': {}", Where(n), path, e.what()));
        }
    }

    void AddComponent(Object& o, const YAML::Node& node) {
        if (!node.IsMap() || !node["type"])
            throw ContentError(fmt::format("{}: a component needs a 'type'", Where(node)));
        const std::string type = node["type"].as<std::string>();
        auto component = ComponentTypes::Shared().Create(type);
        if (!component)
            throw ContentError(fmt::format("{}: unknown component '{}'", Where(node["type"]), type));
        Component& c = *component;
        // Filled before it is attached, so a faulty field throws while the component is still
        // owned here and it is freed. "type" is passed as already used, or CheckAllUsed would
        // reject it as an unknown field.
        Fill(c, node, type, {"type"});
        Attach(o, std::move(component));
    }

    // Fields absent from the node are left alone, so the same method serves a new component and an
    // override of a single field. References met on the way are queued in `refs`, not resolved.
    void Fill(Component& c, const YAML::Node& fields, const std::string& what, std::set<std::string> ignored = {}) {
        YamlFields reader(fields, file, refs, std::move(ignored));
        c.Describe(reader);
        reader.CheckAllUsed(what);
    }

    /// `set:` maps "[child/path/]Component" to fields, or "child/path" to object properties.
    void ApplyOverrides(Object& o, const YAML::Node& set) {
        if (!set.IsMap())
            throw ContentError(fmt::format("{}: 'set' is a map", Where(set)));
        for (auto it = set.begin(); it != set.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            // With a registered component type Body, "Arm/Hand/Body" has its last slash at 8,
            // giving `last` "Body" and `path` "Arm/Hand". A plain "Body" has no slash, so the path
            // is empty and the target is `o` itself.
            const auto slash = key.rfind('/');
            const std::string last = slash == std::string::npos ? key : key.substr(slash + 1);
            const std::string path = slash == std::string::npos ? "" : key.substr(0, slash);
            // Component types win over object names: a child that shares its name with a
            // registered type cannot be reached by a key ending in that name.
            if (ComponentTypes::Shared().Has(last)) {
                Object* target = path.empty() ? &o : o.Find(path);
                if (!target)
                    throw ContentError(fmt::format("{}: no object '{}' below '{}'", Where(it->first), path, o.name()));
                Component* match = nullptr;
                // With several components of the type, the first in the object's list is the one
                // changed.
                for (Component* c : target->components())
                    if (ComponentTypes::Shared().NameOf(*c) == last) {
                        match = c;
                        break;
                    }
                if (!match)
                    throw ContentError(fmt::format("{}: '{}' has no {}", Where(it->first), target->name(), last));
                Fill(*match, it->second, last);
            } else {
                // The last part is no component type, so the whole key is an object path.
                Object* target = o.Find(key);
                if (!target)
                    throw ContentError(
                        fmt::format("{}: no object or component '{}' below '{}'", Where(it->first), key, o.name()));
                ApplyProperties(*target, it->second);
            }
        }
    }

    /// Binds "@path" references: from the file's root object for a template, from the scene's
    /// roots for a scene.
    void BindReferences(Object* templateRoot) {
        for (auto& r : refs) {
            Object* target = nullptr;
            // A bare "@" leaves an empty path, which in a template means the root object itself.
            if (templateRoot)
                target = r.path.empty() ? templateRoot : templateRoot->Find(r.path);
            else
                target = scene.Find(r.path);
            if (!target)
                throw ContentError(fmt::format("{}: nothing at '@{}'", r.where, r.path));
            // The slot decides by type: the object is offered first, then its components in order
            // until one is accepted. A field holding a component type thus gets the first one that
            // fits.
            if (r.slot.set(target))
                continue;
            bool bound = false;
            for (Component* c : target->components())
                if ((bound = r.slot.set(c)))
                    break;
            if (!bound)
                throw ContentError(
                    fmt::format("{}: '@{}' has no component of the type this field holds", r.where, r.path));
        }
        refs.clear();
    }

    // Wanted active flags of root objects, held back until Activate. Children have no entry.
    std::map<Object*, bool> rootActive;

private:
    void Attach(Object& o, std::unique_ptr<Component> c) {
        // Objects are inactive while the file is built, so no hook runs here.
        o.AddComponent(std::move(c));
    }

    std::string file;
    Scene& scene;
    // Filled while components are read and emptied by BindReferences, when every possible target
    // exists.
    std::vector<PendingRef> refs;
};

// Call only after BindReferences, since switching a root on may run hooks that use the references.
// A root without a noted flag becomes active.
void Activate(Builder& b, Object& root) {
    auto it = b.rootActive.find(&root);
    root.setActive(it == b.rootActive.end() ? true : it->second);
}

}  // namespace

void SetRoot(std::filesystem::path root) {
    S().root = std::move(root);
}
const std::filesystem::path& root() {
    return S().root;
}

std::optional<std::filesystem::path> Locate(std::string_view relative) {
    std::filesystem::path p = S().root / std::filesystem::path(relative);
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    // A folder gives nullopt too.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec))
        return p;
    return std::nullopt;
}

std::string ReadFile(std::string_view relative) {
    auto full = Locate(relative);
    if (!full)
        throw ContentError(fmt::format("{}: no such content file", relative));
    // Binary mode keeps the bytes as they are, without newline translation on Windows.
    std::ifstream in(*full, std::ios::binary);
    std::ostringstream out;
    // For an empty file this inserts nothing and only sets a fail bit on `out`; the result is an
    // empty string.
    out << in.rdbuf();
    return out.str();
}

namespace {
std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.yaml", path);
}
}  // namespace

// Answers from the cache or the disk without parsing, so checking a template field does not load
// that template. A faulty file still counts as existing.
bool TemplateExists(std::string_view path) {
    if (auto it = S().templates.find(path); it != S().templates.end() && it->second)
        return true;
    return Locate(TemplateFile(path)).has_value();
}

Object* TryLoadTemplate(std::string_view path) {
    if (!TemplateExists(path))
        return nullptr;
    return &LoadTemplate(path);
}

Object& LoadTemplate(std::string_view path) {
    State& s = S();
    if (auto it = s.templates.find(path); it != s.templates.end() && it->second)
        return *it->second;
    const std::string key(path);
    // If A is based on B and B on A, loading A loads B, which asks for A again while A is still in
    // `loading`. Without this test the calls would recurse without end.
    if (s.loading.count(key))
        throw ContentError(fmt::format("{}: the template starts from itself", TemplateFile(path)));
    s.loading.insert(key);
    // Takes the key out on every exit, exceptions included. Otherwise a template that failed once
    // would be reported as a cycle on the next try.
    struct Done {
        std::string key;
        ~Done() { S().loading.erase(key); }
    } done{key};

    const std::string file = TemplateFile(path);
    YAML::Node node = Parse(file);
    Scene& store = Engine::Get().templateScene();
    Builder b(file, store);
    Object* root;
    if (auto base = node["base"]) {
        Object& from = b.TemplateAt(base);
        root = &Instantiate(from, store, false);
        b.rootActive[root] = from.activeSelf();
        // yaml-cpp nodes share their data when copied, so removing a key from a plain copy would
        // change `node` too. "base" has to go because the key check below does not list it.
        YAML::Node rest = YAML::Clone(node);
        rest.remove("base");
        b.ApplyProperties(*root, rest);
        if (auto list = rest["components"])
            for (const auto& c : list)
                b.AddComponent(*root, c);
        if (auto set = rest["set"])
            b.ApplyOverrides(*root, set);
        if (auto children = rest["children"])
            for (const auto& c : children)
                b.BuildObject(c, root);
        for (auto it = rest.begin(); it != rest.end(); ++it) {
            static const std::set<std::string> keys = {"name",     "tag",   "layer",      "active",   "position",
                                                       "rotation", "scale", "components", "children", "set"};
            if (!keys.count(it->first.as<std::string>()))
                throw ContentError(fmt::format("{}: a template has no property '{}'", b.Where(it->first),
                                               it->first.as<std::string>()));
        }
    } else {
        root = &b.BuildObject(node, nullptr);
    }
    // "Game/Unit/Ball/Ball1" becomes "Ball1", replacing the default name or the one copied from
    // the base.
    if (!node["name"])
        root->setName(std::filesystem::path(key).filename().string());
    b.BindReferences(root);
    // The template keeps its authored flag, which is what later copies read through activeSelf().
    Activate(b, *root);
    // Cached last, so a load that throws leaves no entry and the next call reads the file again.
    s.templates[key] = root;
    return *root;
}

void BuildScene(Scene& scene) {
    const std::string file = fmt::format("scenes/{}.yaml", scene.key());
    YAML::Node node = Parse(file);
    Builder b(file, scene);
    if (!node.IsMap() || !node["objects"] || !node["objects"].IsSequence())
        throw ContentError(fmt::format("{}: a scene is a map with a list of 'objects'", file));
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string k = it->first.as<std::string>();
        if (k != "objects" && k != "controller")
            throw ContentError(fmt::format("{}: a scene has no property '{}'", b.Where(it->first), k));
    }
    std::vector<Object*> roots;
    // All roots are built before any reference is bound, so an object may refer to one further
    // down the file.
    for (const auto& o : node["objects"])
        roots.push_back(&b.BuildObject(o, nullptr));
    b.BindReferences(nullptr);
    // Every object and reference exists; hooks now run in file order, the controller's first.
    if (auto c = node["controller"]) {
        Object* controller = scene.Find(c.as<std::string>());
        if (!controller)
            throw ContentError(fmt::format("{}: no controller object '{}'", b.Where(c), c.as<std::string>()));
        // Activates the controller's whole root. The loop below meets that root again and sets the
        // same flag.
        Activate(b, controller->root());
    }
    // A hook of an earlier root may have destroyed a later one, which is then skipped.
    for (Object* r : roots)
        if (r->IsAlive())
            Activate(b, *r);
}

// Takes a real path and does not go through Locate, so the file may lie outside the content root.
void ReadRecord(const std::filesystem::path& file, const std::string& shownName,
                const std::function<void(Fields&)>& describe) {
    YAML::Node node;
    try {
        node = YAML::LoadFile(file.string());
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception and must be caught first; it has no useful line to
        // show.
        throw ContentError(fmt::format("{}: cannot read the file", shownName));
    } catch (const YAML::Exception& e) {
        throw ContentError(fmt::format("{}:{}: {}", shownName, e.mark.line + 1, e.msg));
    }
    // Collected only to be refused: a record has no object tree to bind against.
    std::vector<PendingRef> refs;
    YamlFields reader(node, shownName, refs);
    describe(reader);
    reader.CheckAllUsed(shownName);
    if (!refs.empty())
        throw ContentError(fmt::format("{}: a record cannot refer to scene objects", refs.front().where));
}

// A missing file leaves `settings` untouched, so LoadSettings, which ignores the answer, keeps the
// constructor defaults. A faulty file throws.
bool ReadSettings(std::string_view name, Settings& settings) {
    const std::string file = fmt::format("settings/{}.yaml", name);
    if (!Locate(file))
        return false;
    YAML::Node node = Parse(file);
    std::vector<PendingRef> refs;
    YamlFields reader(node, file, refs);
    settings.Describe(reader);
    reader.CheckAllUsed(fmt::format("settings '{}'", name));
    if (!refs.empty())
        throw ContentError(fmt::format("{}: settings cannot refer to scene objects", refs.front().where));
    return true;
}

void SetAssetCheck(std::string_view kind, AssetCheck check) {
    S().checks[std::string(kind)] = std::move(check);
}

bool AssetExists(std::string_view kind, const std::string& path) {
    auto it = S().checks.find(kind);
    // A kind without an installed check accepts every path, so content still loads when the
    // subsystem owning that kind is not set up.
    return it == S().checks.end() || it->second(path);
}

void SetAssetRelease(std::string_view kind, AssetRelease release) {
    if (release)
        S().releases[std::string(kind)] = std::move(release);
    else if (auto it = S().releases.find(kind); it != S().releases.end())
        S().releases.erase(it);
}

std::size_t UnloadUnusedAssets() {
    std::size_t released = 0;
    // A release must not remove itself through SetAssetRelease while it runs, as that would
    // invalidate this loop's iterator.
    for (auto& [kind, release] : S().releases)
        released += release();
    return released;
}

// Destroys the template objects, so references from LoadTemplate must not be used afterwards. The
// root folder and the asset hooks stay.
void Clear() {
    for (auto& [k, t] : S().templates)
        if (t)
            DestroyImmediate(*t);
    S().templates.clear();
}

}  // namespace engine::Resources
