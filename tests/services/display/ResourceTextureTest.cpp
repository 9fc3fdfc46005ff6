/*
 * Checks that ResourceAssetProvider puts a loaded texture on a widget and leaves the widget alone
 * when the lookup fails. A small provider that knows one texture is handed over in the fixture,
 * and the embedded one takes its place again at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/display/KeepDrivers.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/window/Window.h"
#include "services/providers/ResourceAssetProvider.h"

using namespace Tavik;
using TextureRef = std::shared_ptr<engine::gfx::Texture>;

namespace {

/// Answers one texture, "Art/Photo".
class TextureResources : public IResourceAssetProviderImpl {
public:
    using IResourceAssetProviderImpl::Load;
    // Returns the address of the shared pointer, not of the texture, so the type has to match
    // exactly for the caller's cast back to be valid.
    void* Load(std::type_index type, std::string_view resource) override {
        return type == std::type_index(typeid(TextureRef)) && resource == "Art/Photo" ? &photo : nullptr;
    }
    // Created along with the provider, which is why the fixture sets up Graphics first.
    TextureRef photo = engine::gfx::Texture::Create(4, 2);
};

class ResourceTextureTest : public EngineTest {
protected:
    ResourceTextureTest() {
        window = std::make_unique<engine::Window>(engine::WindowSettings{90, 160, "textures", true});
        drawing::KeepDriversLoaded();
        graphics = std::make_unique<engine::gfx::Graphics>();
        auto owned = std::make_unique<TextureResources>();
        // Ownership moves to the provider on the next line; this plain pointer stays valid until
        // SetImpl replaces it.
        resources = owned.get();
        ResourceAssetProvider::SetImpl(std::move(owned));
    }
    ~ResourceTextureTest() override {
        // Drops the provider's hold on the texture while Graphics is still alive.
        ResourceAssetProvider::SetImpl(std::make_unique<ResourceAssetProviderEmbed>());
        graphics.reset();
        window.reset();
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::gfx::Graphics> graphics;
    TextureResources* resources = nullptr;
};

}  // namespace

TEST_F(ResourceTextureTest, ALoadedTextureIsShownAndAMissingOneChangesNothing) {
    auto& widget = scene().CreateObject("Photo").AddComponent<engine::widgets::TextureWidget>();
    ResourceAssetProvider::SetTexture(widget, "Photo", "Art");
    EXPECT_EQ(widget.texture(), resources->photo);

    ResourceAssetProvider::SetTexture(widget, "Missing", "Art");
    // Without the folder the name is just "Photo", which is not "Art/Photo", so this lookup misses
    // too.
    ResourceAssetProvider::SetTexture(widget, "Photo");
    EXPECT_EQ(widget.texture(), resources->photo);

    // Emptied first, so the last check can pass only if the full path really sets the texture.
    widget.setTexture(nullptr);
    ResourceAssetProvider::SetTexture(widget, "Art/Photo");
    EXPECT_EQ(widget.texture(), resources->photo);
}
