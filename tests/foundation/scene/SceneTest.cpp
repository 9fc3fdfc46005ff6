/*
 * Exercises the scene helpers on a live engine scene: loading templates and other resources by
 * path, finding or making objects by name, switching rows of objects, searching components and
 * moving transforms and collider centres. The fixture gathers log lines in a list, because a
 * failed load shows itself as a null result plus one line, and the loading tests check both. Those
 * tests write their files into a ContentFolder first and then load them by short path. Objects are
 * made in the fixture's scene and mostly compared by address, which tells a found object from a
 * newly made one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipAsset.h"
#include "engine/audio/Audio.h"
#include "engine/core/EngineFixture.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Collider.h"
#include "foundation/ContentFolder.h"
#include "foundation/math/VectorExtension.h"
#include "foundation/scene/BehaviourExtension.h"
#include "foundation/scene/ColliderExtension.h"
#include "foundation/scene/Finder.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/TemplateUtil.h"
#include "foundation/scene/TransformExtension.h"

namespace {

namespace SOE = Tavik::SceneObjectExtension;
namespace TE = Tavik::TransformExtension;
namespace TU = Tavik::TemplateUtil;

// Carries no data; it exists to be found by type. Registering it in SetUp lets a template name it
// as text under "type".
struct Marker : engine::Component {};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::ComponentTypes::Shared().Add<Marker>("Marker");
        // The listener still receives lines with the echo off. It holds the fixture's pointer, and
        // the order of arrival is kept, since tests compare lines by index.
        engine::Log::AddListener(
            engine::Log::Listener([this](engine::LogLevel, const std::string& line) { logged.push_back(line); }));
    }
    std::vector<std::string> logged;

    std::vector<engine::Object*> Row(int n) {
        std::vector<engine::Object*> row;
        for (int i = 0; i < n; ++i)
            row.push_back(&scene().CreateObject("item" + std::to_string(i)));
        return row;
    }
    // Gives one digit per object in row order, from the object's own flag and not its parent's
    // state. Five objects with just the third switched on read "00100".
    static std::string States(const std::vector<engine::Object*>& row) {
        std::string s;
        for (auto* o : row)
            s += o->activeSelf() ? '1' : '0';
        return s;
    }
};

TEST_F(SceneTest, TemplatesByPath) {
    ContentFolder content;
    content.Write("templates/UI/Toast.yaml", "name: ToastTemplate\ncomponents:\n  - type: Marker\n");
    // An empty path and an unknown one both give null but log differently: the first line has no
    // "not loaded" part.
    EXPECT_EQ(TU::Load(""), nullptr);
    EXPECT_EQ(TU::Load("UI/None"), nullptr);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("[TAVIK::TemplateUtil] Load:: res="), std::string::npos);
    EXPECT_NE(logged[1].find("[TAVIK::TemplateUtil] Load:: not loaded, res=UI/None"), std::string::npos);

    auto& root = scene().CreateObject("root");
    root.setPosition({10, 0, 0});
    // The short path stands for templates/UI/Toast.yaml. The position is a world position: with
    // the root at x = 10, the new object ends at world x = 1, which is -9 relative to its parent.
    engine::Object* toast = TU::Instantiate("UI/Toast", &root, {1, 2, 3}, {0, 0, 90});
    ASSERT_NE(toast, nullptr);
    // Instantiating by path names the object after the last path segment, whereas instantiating a
    // loaded template, as further down, keeps the name stored in it.
    EXPECT_EQ(toast->name(), "Toast");
    EXPECT_EQ(toast->parent(), &root);
    EXPECT_EQ(toast->position(), glm::vec3(1, 2, 3)) << "world placement, kept under the parent";
    EXPECT_TRUE(toast->GetComponent<Marker>()->isActiveAndEnabled());
    EXPECT_EQ(TU::Instantiate(*engine::Resources::TryLoadTemplate("UI/Toast")).name(), "ToastTemplate");
    EXPECT_EQ(TU::Instantiate("UI/None"), nullptr);
}

struct Tuning : engine::Settings {
    // The default differs from the 3 written to the file, so reading 3 proves that the value came
    // from there.
    int speed = 1;
    void Describe(engine::Fields& f) override { f("speed", speed); }
};

TEST_F(SceneTest, OtherResourceKindsByPath) {
    ContentFolder content;
    content.Write("settings/Tuning.yaml", "speed: 3\n");
    content.Write("data/words.txt", "hello");
    content.Write("data/table.json", "{}");
    // An empty file is enough, since the clip is looked up by its index name and the backend is
    // silent.
    content.Write("audio/pop.ogg", "");

    Tuning* tuning = TU::Load<Tuning>("Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->speed, 3);
    EXPECT_EQ(tuning, &engine::Resources::LoadSettings<Tuning>("Tuning")) << "one asset, whoever loads it";
    EXPECT_EQ(TU::Load<Tuning>("Other"), nullptr) << "no constructor defaults where nothing is stored";

    const Tavik::TextAsset* words = TU::Load<Tavik::TextAsset>("data/words");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->name, "words");
    EXPECT_EQ(words->text, "hello");
    // Text can be asked for with or without its extension; either way the asset's name leaves the
    // extension out.
    EXPECT_EQ(TU::Load<Tavik::TextAsset>("data/table.json")->name, "table");
    EXPECT_EQ(TU::Load<Tavik::TextAsset>("data/none"), nullptr);

    // The baked interface atlas lies beside the test program; its measures need no window.
    const engine::gfx::Sprite* panel = TU::Load<engine::gfx::Sprite>("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->rect.width, 0);
    EXPECT_EQ(TU::Load<engine::gfx::Sprite>("ui/none"), nullptr);

    // Sound clips are found through the loaded index rather than by file path, so the same name
    // fails here and succeeds after audio.Load.
    EXPECT_EQ(TU::Load<Tavik::SoundClip>("SFX_pop"), nullptr) << "no sound index loaded yet";
    engine::Audio audio(engine::MakeSilentAudioBackend());
    engine::SoundIndex index;
    index.categories.push_back({"SFX", 1, {{"SFX_pop", "audio/pop.ogg", 1, ""}}, ""});
    audio.Load(index, content.root);
    ASSERT_NE(TU::Load<Tavik::SoundClip>("SFX_pop"), nullptr);
    EXPECT_EQ(TU::Load<Tavik::SoundClip>("SFX_pop")->name, "SFX_pop");

    engine::Clips::Add("UI/Pop", std::make_shared<engine::AnimationClip>());
    EXPECT_NE(TU::Load<engine::AnimationClip>("UI/Pop"), nullptr);
    EXPECT_EQ(TU::Load<engine::AnimationClip>("UI/None"), nullptr);

    EXPECT_EQ(TU::Load<Tavik::TextAsset>(""), nullptr);
    // One line per failed load, in call order; the successful loads in between add nothing. A new
    // failing call above needs its line at the matching place here.
    const std::vector<std::string> expected = {"[TAVIK::TemplateUtil] Load:: not loaded, res=Other",
                                               "[TAVIK::TemplateUtil] Load:: not loaded, res=data/none",
                                               "[TAVIK::TemplateUtil] Load:: not loaded, res=ui/none",
                                               "[TAVIK::TemplateUtil] Load:: not loaded, res=SFX_pop",
                                               "[TAVIK::TemplateUtil] Load:: not loaded, res=UI/None",
                                               "[TAVIK::TemplateUtil] Load:: res="};
    // Stops the test on a wrong count, because the loop below indexes logged by the expected size.
    ASSERT_EQ(logged.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(logged[i].find(expected[i]), std::string::npos) << logged[i];
}

TEST_F(SceneTest, ObjectsFoundOrMadeByName) {
    // A path that matches nothing yields an object named after the last segment, without a parent.
    // Asking for "B" afterwards must find that object instead of making a second one.
    engine::Object& made = TU::GetOrCreateTransform("A/B");
    EXPECT_EQ(made.name(), "B");
    EXPECT_EQ(made.parent(), nullptr);
    EXPECT_EQ(&TU::GetOrCreateTransform("B"), &made);

    auto& panel = scene().CreateObject("Panel");
    auto& label = scene().CreateObject("Label", &panel);
    // With a parent given, the lookup is confined to it: the existing child is returned, and a
    // missing one is made beneath that parent.
    EXPECT_EQ(&TU::GetOrCreateTransform("Label", panel), &label);
    engine::Object& icon = TU::GetOrCreateTransform("Icon", panel);
    EXPECT_EQ(icon.parent(), &panel);
    EXPECT_EQ(SOE::GetFullName(label), "Panel/Label");
    EXPECT_EQ(SOE::GetFullName(panel), "Panel");
    EXPECT_EQ(TU::RenameTransform("Panel/Label", "Caption"), &label);
    EXPECT_EQ(TU::RenameTransform("Nothing", "x"), nullptr);

    auto& deep = scene().CreateObject("Deep", &icon);
    EXPECT_EQ(SOE::FindSceneObject(panel, "Icon/Deep"), &deep);
    // A bare name is searched below the direct children too, so "Deep" is found under Icon without
    // its path. Once inactive, it is no longer found this way.
    EXPECT_EQ(SOE::FindSceneObject(panel, "Deep"), &deep);
    deep.setActive(false);
    EXPECT_EQ(SOE::FindSceneObject(panel, "Deep"), nullptr);

    EXPECT_EQ(TU::CreateEmpty("", nullptr, {0, 1, 0}, {0, 0, 0}).name(), "Object");
}

TEST_F(SceneTest, SwitchingRows) {
    auto row = Row(5);
    // The first flag picks the single index instead of everything up to it, and the second inverts
    // the result. For index 2 that gives 11100 and its inverse 00011, or 00100 and its inverse
    // 11011.
    const std::pair<std::pair<bool, bool>, const char*> modes[] = {
        {{false, false}, "11100"}, {{false, true}, "00011"}, {{true, false}, "00100"}, {{true, true}, "11011"}};
    for (auto [flags, expected] : modes) {
        SOE::ToggleItems(row, 2, flags.first, flags.second);
        EXPECT_EQ(States(row), expected);
    }
    // Indexes outside the row are allowed. Nothing lies at or below -1, so all go off; index 7
    // matches no item, and the inversion then turns all on.
    SOE::ToggleItems(row, -1);
    EXPECT_EQ(States(row), "00000");
    SOE::ToggleItems(row, 7, true, true);
    EXPECT_EQ(States(row), "11111");

    auto& parent = scene().CreateObject("parent");
    auto& child = scene().CreateObject("child", &parent);
    parent.setActive(false);
    SOE::ToggleActive(child, true);
    EXPECT_TRUE(child.activeSelf());
    TE::ToggleActive(child, true);  // hidden by its parent, but its own flag is already set
    // Without a value the outcome depends on the parent as well: under an inactive parent the
    // child's own flag stays set, while the same call after the parent is switched on clears it.
    TE::ToggleActive(child);
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    TE::ToggleActive(child);
    EXPECT_FALSE(child.activeSelf());

    std::vector<Marker*> markers{&row[0]->AddComponent<Marker>(), &row[1]->AddComponent<Marker>()};
    // The component version switches the objects that carry the markers. Both were on after the
    // last call above, so the check on the second one shows a real change.
    Tavik::BehaviourExtension::ToggleItems(markers, 0, true);
    EXPECT_TRUE(row[0]->activeSelf());
    EXPECT_FALSE(row[1]->activeSelf());
}

TEST_F(SceneTest, ComponentLookupsAndLayers) {
    auto& root = scene().CreateObject("root");
    auto& a = scene().CreateObject("a", &root);
    auto& hidden = scene().CreateObject("hidden", &root);
    Marker& own = root.AddComponent<Marker>();
    Marker& onA = a.AddComponent<Marker>();
    hidden.AddComponent<Marker>();
    hidden.setActive(false);
    // The result begins with the root's own component and leaves out the one on the inactive
    // child.
    EXPECT_EQ(SOE::GetAll<Marker>(root), (std::vector<Marker*>{&own, &onA}));
    EXPECT_EQ(SOE::GetFirst<Marker>(root, [&](Marker& m) { return &m != &own; }), &onA);
    EXPECT_EQ(Tavik::ComponentExtension::GetFirst<Marker>(onA), &onA);
    EXPECT_EQ(&SOE::GetOrAddComponent<Marker>(root), &own);

    auto& below = scene().CreateObject("below", &hidden);
    // The upward search passes over the marker on the inactive object and reaches the root's; the
    // extra true makes the nearer, inactive one count.
    EXPECT_EQ(SOE::GetComponentInParent<Marker>(below), &own);
    EXPECT_EQ(SOE::GetComponentInParent<Marker>(below, true), hidden.GetComponent<Marker>());

    EXPECT_TRUE(TE::GetAnimationNames(root).empty());
    auto& animation = a.AddComponent<engine::Animation>();
    for (const char* name : {"Open", "Idle", "Close"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        animation.AddClip(clip);
    }
    EXPECT_EQ(TE::GetAnimationNames(a), (std::vector<std::string>{"Open", "Idle", "Close"}));

    // This version leaves inactive children alone, so hidden stays on layer 0. The
    // TransformExtension version below also goes through them, down to the object under hidden.
    SOE::SetLayer(root, 5);
    EXPECT_EQ(a.layer(), 5);
    EXPECT_EQ(hidden.layer(), 0);
    TE::SetLayer(root, 6);
    EXPECT_EQ(below.layer(), 6);

    a.setTag("Enemy");
    below.setTag("Enemy");
    // An object under an inactive parent is not reported although its own flag is set. The second
    // argument limits the search to one subtree, here the inactive one, so nothing is left.
    EXPECT_EQ(Tavik::Finder::GetTransformWithTag("Enemy"), std::vector<engine::Object*>{&a});
    EXPECT_TRUE(Tavik::Finder::GetTransformWithTag("Enemy", &hidden).empty());
}

TEST_F(SceneTest, TransformPlacement) {
    auto& o = scene().CreateObject("o");
    // A direction of length 0.3 along x does not turn the object: the result is the identity
    // rotation, which glm writes with w first.
    EXPECT_EQ(TE::LookRotation(o, {0.3f, 0, 0}), glm::quat(1, 0, 0, 0));
    const glm::quat look = TE::LookRotation(o, {0, 0, 5});
    EXPECT_NEAR(glm::dot(look * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)), 1, 1e-5);

    o.setLocalPosition({2, 0, 0});
    // Scaling about the origin from 1 to 3 moves the object as well: its offset of 2 from the
    // pivot is multiplied by 3 and becomes 6.
    TE::ScaleAround(o, glm::vec3(0), glm::vec3(3));
    EXPECT_EQ(o.localPosition(), glm::vec3(6, 0, 0));
    EXPECT_EQ(o.localScale(), glm::vec3(3));

    auto& p = scene().CreateObject("p");
    // The position goes from (1, 2, 3) to y = 3 and then z = -1. The scale starts at (1, 1, 1),
    // gains 1 in x and has its y replaced by 4.
    TE::AddPosition(p, {1, 2, 3});
    TE::AddLocalPositionY(p, 1);
    TE::SetPositionZ(p, -1);
    TE::AddLocalScale(p, {1, 0, 0});
    TE::SetLocalScaleY(p, 4);
    EXPECT_EQ(p.position(), glm::vec3(1, 3, -1));
    EXPECT_EQ(p.localScale(), glm::vec3(2, 4, 1));

    p.setRotation(Tavik::FromEuler({10, 20, 0}));
    // Replaces one Euler angle and must keep the other two. The angles pass through a quaternion
    // on the way, hence the tolerance.
    TE::SetRotationZ(p, 45);
    const glm::vec3 e = Tavik::EulerOf(p.rotation());
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 45, 1e-3);
}

TEST_F(SceneTest, ColliderCentres) {
    auto& o = scene().CreateObject("o");
    o.setPosition({1, 1, 0});
    EXPECT_EQ(TE::GetCenterPosition(o), glm::vec3(1, 1, 0));
    auto& box = o.AddComponent<engine::BoxCollider>();
    // The centre starts at zero, becomes (1, 2, 3), and then has its y replaced by 5. Added to the
    // object's position (1, 1, 0), that gives (2, 6, 3); before there was a collider, the position
    // itself was the answer.
    Tavik::ColliderExtension::AddCenter(box, {1, 2, 3});
    Tavik::ColliderExtension::SetCenterY(box, 5);
    EXPECT_EQ(box.center(), glm::vec3(1, 5, 3));
    EXPECT_EQ(TE::GetCenterPosition(o), glm::vec3(2, 6, 3));
    auto& sphere = o.AddComponent<engine::SphereCollider>();
    // The sphere's centre (-1, 0, 0) plus the position gives (0, 1, 0), although the box was added
    // earlier and is still there.
    Tavik::ColliderExtension::AddCenterX(sphere, -1);
    EXPECT_EQ(TE::GetCenterPosition(o), glm::vec3(0, 1, 0)) << "the sphere comes first";
}

}  // namespace
