/*
 * Checks that audio sources created from resource templates arrive stopped, loaded and under the
 * right parent, and that missing resources change nothing but the log. The fixture replaces the
 * resource provider with a map of scene objects, loads a sound index with one item on a silent
 * backend, and installs the embedded provider again at the end. Resources are looked up by folder
 * and name joined with a slash, so "Hum" in "Sfx" is found as "Sfx/Hum".
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/EngineFixture.h"
#include "engine/widgets/TextureWidget.h"
#include "platform/LogCapture.h"
#include "services/providers/ResourceAssetProvider.h"

using namespace Tavik;

namespace {

/// Answers the objects it was given by resource name; every other kind is missing.
class FakeResources : public IResourceAssetProviderImpl {
public:
    using IResourceAssetProviderImpl::Load;
    // The result is an untyped pointer, so the type has to be checked before the lookup: an Object
    // returned for a texture request would be used as the wrong type.
    void* Load(std::type_index type, std::string_view resource) override {
        if (type != std::type_index(typeid(engine::Object)))
            return nullptr;
        auto found = objects.find(std::string(resource));
        return found == objects.end() ? nullptr : found->second;
    }
    // Does not own the objects; they belong to the test's scene and must exist for as long as this
    // provider is installed.
    std::map<std::string, engine::Object*> objects;
};

/// A sound index with one looping item and two templates, one with an audio source and one without.
class ResourceAudioSourceTest : public EngineTest {
protected:
    ResourceAudioSourceTest() {
        engine::test::WriteWav(folder.path() / "hum.wav", 2000);
        engine::RegisterAudioComponents(engine::ComponentTypes::Shared());
        engine::SoundIndex index;
        index.categories = {{"SFX", 1, {{"hum", "hum.wav"}}}};
        audio.Load(index, folder.path());
        auto fake = std::make_unique<FakeResources>();
        engine::Object& sounding = scene().CreateObject("Hum");
        templateSource = &sounding.AddComponent<engine::AudioSource>();
        templateSource->item = "hum";
        templateSource->loop = true;
        // Keeps the template itself from asking to play. The first test switches it on to see what
        // happens to the copy.
        templateSource->playOnCreate = false;
        fake->objects["Sfx/Hum"] = &sounding;
        fake->objects["Sfx/Plain"] = &scene().CreateObject("Plain");
        // The map has to be filled before this line, since the move leaves the local pointer
        // empty.
        ResourceAssetProvider::SetImpl(std::move(fake));
    }
    ~ResourceAudioSourceTest() override {
        // The provider is shared by the whole process. Left in place, the fake would give later
        // tests pointers into a scene that no longer exists.
        ResourceAssetProvider::SetImpl(std::make_unique<ResourceAssetProviderEmbed>());
    }

    engine::AudioSource* templateSource = nullptr;
    // Declared before the audio object and so destroyed after it, which keeps the sound files in
    // place while audio is in use.
    engine::test::TempFolder folder;
    engine::Audio audio{std::make_unique<engine::SilentAudioBackend>()};
    LogCapture log;
};

}  // namespace

TEST_F(ResourceAudioSourceTest, ASourceComesStoppedAndPreloaded) {
    engine::Object& parent = scene().CreateObject("Field");
    // The copy plays on creation as content expects, until it is handed over.
    templateSource->playOnCreate = true;
    // Nothing has loaded the item yet, so the loaded state checked after the call is the work of
    // CreateAudioSource.
    EXPECT_FALSE(audio.IsLoaded("hum"));

    engine::AudioSource* source = ResourceAssetProvider::CreateAudioSource(&parent, "Hum", "Sfx");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->object().parent(), &parent);
    // The flag was true on the template and is false here, so the caller alone decides when the
    // sound starts.
    EXPECT_FALSE(source->playOnCreate);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio.IsLoaded("hum"));

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    audio.Step(5);
    EXPECT_TRUE(source->isPlaying()) << "a looping source sounds until stopped";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.At(engine::LogLevel::Error).empty());
}

TEST_F(ResourceAudioSourceTest, WithoutASourceOrTemplateItIsNull) {
    // "Plain" exists but has no audio source, while "Gone" does not exist at all. Both give null,
    // and the log tells the two cases apart.
    EXPECT_EQ(ResourceAssetProvider::CreateAudioSource(nullptr, "Plain", "Sfx"), nullptr);
    EXPECT_EQ(ResourceAssetProvider::CreateAudioSource(nullptr, "Gone", "Sfx"), nullptr);
    EXPECT_EQ(log.At(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "[PELKO::ResourceAssetProvider] CreateAudioSource:: obj.AudioSource is null, path=Sfx, name=Plain",
                  "[PELKO::ResourceAssetProvider] Load:: not loaded, path=Sfx, name=Gone"}));
}

TEST_F(ResourceAudioSourceTest, AMissingTextureLeavesTheWidgetAlone) {
    auto& widget = scene().CreateObject("Photo").AddComponent<engine::widgets::TextureWidget>();
    // The fake has no textures, so both calls below miss. Each logs one error, and the path that
    // was set before has to survive.
    widget.setTexturePath("art/photo.png");
    ResourceAssetProvider::SetTexture(widget, "Nope");
    ResourceAssetProvider::SetTexture(widget, "Nope", "Art");
    EXPECT_EQ(widget.texture(), nullptr);
    EXPECT_EQ(widget.texturePath(), "art/photo.png");
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 2u);
}
