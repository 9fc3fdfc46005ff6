/*
 * Covers the tag list read from a settings asset, the bounded queue of gizmo callbacks, and the
 * proxy that passes trigger contacts on to callback lists. The tag tests work through static calls
 * on a shared instance and need a content folder but no scene. The other two run in the engine
 * fixture, and the contact test must step frames for physics to report anything.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/ContentFolder.h"
#include "foundation/scene/ColliderEventProxy.h"
#include "foundation/scene/GizmosDrawer.h"
#include "foundation/scene/TagData.h"

namespace {

using Tavik::TagData;

TEST(TagDataTest, WithoutAnAssetThereAreNoTagsAndNoSecondLoad) {
    ContentFolder content;
    EXPECT_TRUE(TagData::Tags().empty());
    EXPECT_FALSE(TagData::IsValidTag("Untagged"));
    // The first read has already settled on an empty list, so an asset that appears later is not
    // picked up. It has to be in place before the first call.
    content.Write("settings/TagData.yaml", "tags: [Enemy]\n");
    EXPECT_TRUE(TagData::Tags().empty());
}

TEST(TagDataTest, ReadsTheAssetAndTakesEdits) {
    ContentFolder content;
    content.Write("settings/TagData.yaml", "tags: [Enemy, Wall]\n");
    EXPECT_EQ(TagData::Tags(), (std::vector<std::string>{"Enemy", "Wall"}));
    EXPECT_TRUE(TagData::IsValidTag("Wall"));
    EXPECT_FALSE(TagData::IsValidTag("wall"));

    TagData::EditorHelper helper(TagData::instance());
    // An update replaces the whole list in the shared instance, so Enemy and Wall are gone;
    // passing no list at all throws.
    helper.UpdateTags(std::vector<std::string>{"Boss"});
    EXPECT_EQ(TagData::Tags(), std::vector<std::string>{"Boss"});
    EXPECT_EQ(std::vector<std::string>(helper.Target().begin(), helper.Target().end()), helper.Tags());
    EXPECT_THROW(helper.UpdateTags(std::nullopt), std::invalid_argument);

    // The built-in names are matched exactly, with case, and apart from the asset's list:
    // "Untagged" is built in, yet IsValidTag rejected it above.
    for (const char* tag : {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "GameController", "Player"})
        EXPECT_TRUE(TagData::IsDefaultEngineTag(tag)) << tag;
    for (const char* tag : {"player", "Root", "Boss", ""})
        EXPECT_FALSE(TagData::IsDefaultEngineTag(tag)) << tag;
}

class SmallComponentsTest : public EngineTest {};

TEST_F(SmallComponentsTest, GizmoQueueKeepsOnlyTheNewestActions) {
    std::vector<int> ran;
    // Overfills the queue by 44. Callbacks 0 to 43 are dropped as the oldest, so the front one
    // records 44.
    for (int i = 0; i < Tavik::GizmosDrawer::capacity + 44; ++i)
        Tavik::GizmosDrawer::Enqueue(engine::Callback<>([&ran, i] { ran.push_back(i); }));
    const auto& queue = Tavik::GizmosDrawer::instance().queue();
    EXPECT_EQ(queue.Count(), Tavik::GizmosDrawer::capacity);
    EXPECT_TRUE(ran.empty());  // nothing runs them
    queue[0]();
    EXPECT_EQ(ran, std::vector<int>{44});
}

TEST_F(SmallComponentsTest, TriggerContactsReachTheLists) {
    // Without gravity the ball keeps to the x axis and passes straight through the zone.
    engine::Physics::setGravity({0, 0, 0});
    engine::Object& zone = scene().CreateObject("zone");
    zone.AddComponent<engine::SphereCollider>().setIsTrigger(true);
    auto& proxy = zone.AddComponent<Tavik::ColliderEventProxy>();
    std::vector<std::string> heard;
    proxy.onContactEnter.Add(engine::Callback<>([&heard] { heard.push_back("enter"); }));
    proxy.onContactEnter.Add(engine::Callback<>([&heard] { heard.push_back("enter again"); }));
    proxy.onContactExit.Add(engine::Callback<>([&heard] { heard.push_back("exit"); }));

    engine::Object& ball = scene().CreateObject("ball");
    ball.setPosition({-3, 0, 0});
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<engine::Rigidbody>().setVelocity({6, 0, 0});
    // Must last long enough for the ball to travel from x = -3 through the zone and out on the far
    // side, or the exit would be missing.
    Frames(90);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "enter again", "exit"}));
}

}  // namespace
