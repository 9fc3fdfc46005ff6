/*
 * Resolves packaged resources by name and turns loaded templates into scene objects and audio
 * sources. The typed `Load` templates funnel into `LoadChecked`, which tests the name, builds the
 * resource path, asks the current provider and logs a miss. The creation functions hand out a copy
 * made by `Instantiate` rather than the template, and pass a null from loading on to their caller.
 * One provider, held by `Current`, serves all loads and can be swapped with `SetImpl`.
 */
#include "services/providers/ResourceAssetProvider.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/widgets/TextureWidget.h"

namespace Tavik {

void* ResourceAssetProviderEmbed::Load(std::type_index type, std::string_view resource) {
    // The kind must match exactly: `type_index` compares the type itself, so asking for a class
    // derived from `engine::Object` answers null too.
    if (type == std::type_index(typeid(engine::Object))) {
        try {
            return engine::Resources::TryLoadTemplate(resource);
        } catch (const std::exception& error) {
            // An exception ends here as a log line, so callers have one failure result to test,
            // null.
            engine::Log::Exception(error, "[PELKO::ResourceAssetProvider] Load");
        }
    }
    return nullptr;
}

namespace ResourceAssetProvider {
namespace {
std::unique_ptr<IResourceAssetProviderImpl>& Current() {
    // Built on first use, so a call made during static initialisation also finds a provider.
    static std::unique_ptr<IResourceAssetProviderImpl> provider = std::make_unique<ResourceAssetProviderEmbed>();
    return provider;
}
}  // namespace

IResourceAssetProviderImpl& impl() {
    return *Current();
}

void SetImpl(std::unique_ptr<IResourceAssetProviderImpl> provider) {
    // Null is ignored because `impl()` dereferences the pointer unchecked. Replacing destroys the
    // former provider, so a reference from `impl()` must not be kept across this call.
    if (provider)
        Current() = std::move(provider);
}

void* LoadChecked(std::type_index type, std::string_view name, std::string_view path, bool withPath) {
    auto fail = [&](std::string_view emptyPattern, std::string_view missingPattern, bool empty) {
        engine::Log::Error(engine::Format(empty ? emptyPattern : missingPattern, "Load", withPath ? path : name, name));
        return nullptr;
    };
    // An empty name stops before the provider is asked, even when a path was given.
    if (name.empty())
        return withPath ? fail("[PELKO::ResourceAssetProvider] {0}:: path={1}, name={2}", "", true)
                        : fail("[PELKO::ResourceAssetProvider] {0}:: name={1}", "", true);
    // Path "ui" and name "Panel" give "ui/Panel"; an empty path gives "Panel", with no leading
    // slash.
    const std::string resource =
        !withPath || path.empty() ? std::string(name) : std::string(path) + "/" + std::string(name);
    if (void* loaded = impl().Load(type, resource))
        return loaded;
    return withPath ? fail("", "[PELKO::ResourceAssetProvider] {0}:: not loaded, path={1}, name={2}", false)
                    : fail("", "[PELKO::ResourceAssetProvider] {0}:: not loaded, name={1}", false);
}

engine::Object* CreateSceneObject(std::string_view name) {
    return CreateSceneObject(nullptr, name);
}

engine::Object* CreateSceneObject(engine::Object* parent, std::string_view name) {
    const auto* original = Load<engine::Object>(name);
    return original ? &ResourceAssetProvider::Instantiate(*original, parent) : nullptr;
}

engine::Object* CreateSceneObject(engine::Object* parent, std::string_view name, std::string_view path) {
    const auto* original = Load<engine::Object>(name, path);
    return original ? &ResourceAssetProvider::Instantiate(*original, parent) : nullptr;
}

engine::AudioSource* CreateAudioSource(engine::Object* parent, std::string_view name, std::string_view path) {
    engine::Object* created = CreateSceneObject(parent, name, path);
    if (!created)
        return nullptr;
    auto* source = created->GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Error(
            engine::Format("[PELKO::ResourceAssetProvider] {0}:: obj.AudioSource is null, path={1}, name={2}",
                           "CreateAudioSource", path, name));
        return nullptr;
    }
    source->Preload();
    // The copy already exists at this point, so clearing the flag would not end a sound that has
    // begun; `Stop` does that.
    source->playOnCreate = false;
    source->Stop();
    return source;
}

namespace {
using TextureRef = std::shared_ptr<engine::gfx::Texture>;

// Either the resource pointer or the shared pointer it leads to may be null, and both cases keep
// the widget's present texture.
void Show(engine::widgets::TextureWidget& widget, const TextureRef* texture) {
    if (texture && *texture)
        widget.setTexture(*texture);
}
}  // namespace

void SetTexture(engine::widgets::TextureWidget& widget, std::string_view name) {
    Show(widget, Load<TextureRef>(name));
}

void SetTexture(engine::widgets::TextureWidget& widget, std::string_view name, std::string_view path) {
    Show(widget, Load<TextureRef>(name, path));
}

engine::Object& Instantiate(const engine::Object& original) {
    return ResourceAssetProvider::Instantiate(original, nullptr);
}

engine::Object& Instantiate(const engine::Object& original, engine::Object* parent) {
    engine::Object& copy = engine::Instantiate(original, parent);
    // Set after copying, so the copy bears the template's name whatever the engine called it.
    copy.setName(original.name());
    return copy;
}

}  // namespace ResourceAssetProvider
}  // namespace Tavik
