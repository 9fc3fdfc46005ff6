#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Object.h"

namespace engine {
class AudioSource;
namespace gfx {
class Texture;
}
namespace widgets {
class TextureWidget;
}
}  // namespace engine

namespace Tavik {

/// Loads packaged resources by name. An implementation answers null for a kind it cannot load.
class IResourceAssetProviderImpl {
public:
    virtual ~IResourceAssetProviderImpl() = default;
    /// The resource `resource` of the kind `type`, or null.
    virtual void* Load(std::type_index type, std::string_view resource) = 0;

    template <class T>
    T* Load(std::string_view name) {
        return static_cast<T*>(Load(std::type_index(typeid(T)), name));
    }
    /// `name` under `path` ("path/name"); an empty path loads `name`.
    template <class T>
    T* Load(std::string_view name, std::string_view path) {
        return Load<T>(path.empty() ? std::string(name) : std::string(path) + "/" + std::string(name));
    }
};

/// The resources packaged with the content; it loads scene-object templates (`engine::Object`).
class ResourceAssetProviderEmbed : public IResourceAssetProviderImpl {
public:
    using IResourceAssetProviderImpl::Load;
    void* Load(std::type_index type, std::string_view resource) override;
};

/// Objects loaded by resource name, and scene objects made from loaded templates. Loads never fail
/// loudly: an empty name or a missing resource gives null with an error line in the log.
namespace ResourceAssetProvider {

IResourceAssetProviderImpl& impl();
void SetImpl(std::unique_ptr<IResourceAssetProviderImpl> provider);

/// Logs and answers null for an empty name and for a resource that did not load.
void* LoadChecked(std::type_index type, std::string_view name, std::string_view path, bool withPath);

template <class T>
T* Load(std::string_view name) {
    return static_cast<T*>(LoadChecked(std::type_index(typeid(T)), name, {}, false));
}
template <class T>
T* Load(std::string_view name, std::string_view path) {
    return static_cast<T*>(LoadChecked(std::type_index(typeid(T)), name, path, true));
}

engine::Object* CreateSceneObject(std::string_view name);
engine::Object* CreateSceneObject(engine::Object* parent, std::string_view name);
engine::Object* CreateSceneObject(engine::Object* parent, std::string_view name, std::string_view path);
/// A scene object made like `CreateSceneObject`, answered as its audio source, stopped, with playing on
/// creation turned off and its sound data loaded. Null (and an error line) when it has no audio source.
engine::AudioSource* CreateAudioSource(engine::Object* parent, std::string_view name, std::string_view path);
/// Shows the texture resource `name` (under `path`) in `widget`; leaves the widget as it is when it
/// did not load. A texture resource is loaded as `std::shared_ptr<engine::gfx::Texture>`.
void SetTexture(engine::widgets::TextureWidget& widget, std::string_view name);
void SetTexture(engine::widgets::TextureWidget& widget, std::string_view name, std::string_view path);
/// A copy of `original` named exactly as it is, under `parent` when one is given.
engine::Object& Instantiate(const engine::Object& original);
engine::Object& Instantiate(const engine::Object& original, engine::Object* parent);

}  // namespace ResourceAssetProvider
}  // namespace Tavik
