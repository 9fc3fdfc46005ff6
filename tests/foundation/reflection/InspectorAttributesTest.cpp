/*
 * Checks that editor attributes attached to fields and methods inside Describe can be read back
 * from a live object through Inspector::Read. The sample types below cover plain fields, a nested
 * struct, an exposed method and a name that matches no field.
 */
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "foundation/reflection/InspectorAttributes.h"

namespace {

using namespace Tavik;

enum class SceneKind { Title, Game };

// This is a plain struct and attaches under its own short name. Read from the component that holds
// it, the field appears as server.hosts.
struct Server {
    std::vector<std::string> hosts;
    void Describe(engine::Fields& f) {
        f("hosts", hosts);
        Inspector::Attach(f, "hosts", ReorderableAttribute("Hosts"));
    }
};

struct Annotated : engine::Component {
    int sceneType = 0;
    std::string key;
    float volume = 1;
    Server server;
    int pressed = 0;

    void Describe(engine::Fields& f) override {
        Component::Describe(f);
        f("sceneType", sceneType)("key", key)("volume", volume)("server", server);
        Inspector::Attach(f, "sceneType", PopupConstantsAttribute(typeid(SceneKind)));
        Inspector::Attach(f, "key", RenameAttribute("  - L10N key: PrivacyPolicy"));
        // A field may carry several attributes, and they are kept in the order attached: the test
        // finds the range at index 0 and the disabling at index 1.
        Inspector::Attach(f, "volume", FloatRangeAttribute(0, 1));
        Inspector::Attach(f, "volume", DisableAttribute("key", "empty"));
        Inspector::ExposeMethod(
            f, "Press", ExposeMethodInEditorAttribute("Press me", ExposeMethodInEditorAttribute::Spacing::After),
            [this] { ++pressed; });
    }
};

// The attribute names a field that Describe never listed, and reading such a type throws a
// logic_error instead of dropping the attribute.
struct Misnamed : engine::Component {
    int value = 0;
    void Describe(engine::Fields& f) override {
        f("value", value);
        Inspector::Attach(f, "valeu", ConstantFieldAttribute());
    }
};

TEST(InspectorAttributesTest, TheInspectorReadsWhatDescribeAttached) {
    Annotated a;
    const Inspector::Description d = Inspector::Read(a);
    // This field comes from Component::Describe, and it is listed even though nothing is attached
    // to it.
    ASSERT_NE(d.Find("enabled"), nullptr);
    EXPECT_TRUE(d.Find("enabled")->attributes.empty());

    const auto& popup = std::get<PopupConstantsAttribute>(d.Find("sceneType")->attributes.at(0));
    EXPECT_EQ(popup.type, std::type_index(typeid(SceneKind)));
    EXPECT_EQ(std::get<RenameAttribute>(d.Find("key")->attributes.at(0)).name(), "  - L10N key: PrivacyPolicy");
    const auto& volume = d.Find("volume")->attributes;
    ASSERT_EQ(volume.size(), 2u);
    EXPECT_EQ(std::get<FloatRangeAttribute>(volume[0]).maxLimit, 1);
    EXPECT_EQ(std::get<DisableAttribute>(volume[1]).prop, "key");

    const auto& hosts = std::get<ReorderableAttribute>(d.Find("server.hosts")->attributes.at(0));
    EXPECT_EQ(hosts.header(), "Hosts");
    EXPECT_TRUE(hosts.isZeroIndex() && hosts.showIndexOnly() && !hosts.isSingleLine());

    ASSERT_EQ(d.methods.size(), 1u);
    EXPECT_EQ(d.methods[0].attribute.name(), "Press me");
    EXPECT_EQ(d.methods[0].attribute.mode(), ExposeMethodInEditorAttribute::Mode::AlwaysEnabled);
    // The call goes through to the object that was read, not to a copy, so a itself counts the
    // press.
    d.methods[0].call();
    EXPECT_EQ(a.pressed, 1);

    Misnamed m;
    EXPECT_THROW(Inspector::Read(m), std::logic_error);
}

}  // namespace
