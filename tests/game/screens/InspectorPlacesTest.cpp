// Where the game's components offer their settings to a content editor in a particular way.
#include <string>
#include <typeindex>
#include <variant>

#include <gtest/gtest.h>

#include "foundation/reflection/InspectorAttributes.h"
#include "game/data/BindingDataType.h"
#include "game/field/GameEnvironment.h"
#include "game/screens/PanelType.h"
#include "game/screens/SceneType.h"
#include "game/screens/ingame/VWidgetUseItem.h"
#include "game/screens/menus/PanelPause.h"
#include "game/screens/menus/PanelSplash.h"
#include "game/screens/widgets/WidgetChangeScene.h"
#include "game/screens/widgets/WidgetOpenPanel.h"
#include "game/screens/widgets/WidgetProductBuy.h"
#include "services/time/NTPServers.h"

namespace {

using namespace Tavik;

// Reads the attributes off a default-constructed T, so a component is described without a scene or
// an owning object. T must therefore be default-constructible, and the instance is gone once the
// description is returned.
template <class T>
Inspector::Description Describe() {
    T described;
    return Inspector::Read(described);
}

// Gives the type whose constants the field's popup offers, for comparison with a typeid. std::get
// throws when the attribute is of another kind, which GoogleTest reports as a failure of the
// running test.
std::type_index PopupOf(const Inspector::Description& d, const char* field) {
    const Inspector::FieldInfo* info = d.Find(field);
    if (!info || info->attributes.size() != 1)
        ADD_FAILURE() << field << " has no single attribute";
    return std::get<PopupConstantsAttribute>(info->attributes.at(0)).type;
}

// Reads the first attribute only, which has to be a RenameAttribute. The tests compare the label
// in full, so its leading spaces and dash count.
std::string LabelOf(const Inspector::Description& d, const char* field) {
    return std::get<RenameAttribute>(d.Find(field)->attributes.at(0)).name();
}

bool Reorderable(const Inspector::Description& d, const char* field) {
    const Inspector::FieldInfo* info = d.Find(field);
    // The order matters: a null info or an attribute count other than one ends the check before
    // attributes[0] is read. A second attribute beside the ReorderableAttribute therefore also
    // gives false.
    return info && info->attributes.size() == 1 && std::holds_alternative<ReorderableAttribute>(info->attributes[0]);
}

TEST(InspectorPlacesTest, TypeFieldsOfferTheirConstants) {
    EXPECT_EQ(PopupOf(Describe<WidgetChangeScene>(), "sceneType"), typeid(SceneType));
    EXPECT_EQ(PopupOf(Describe<WidgetOpenPanel>(), "panelType"), typeid(PanelType));
    const auto buy = Describe<WidgetProductBuy>();
    for (const char* field : {"confirmPanelType", "notEnoughPanelType", "completeFeedbackPanelType"})
        EXPECT_EQ(PopupOf(buy, field), typeid(PanelType)) << field;
    EXPECT_EQ(PopupOf(Describe<VWidgetUseItem>(), "bindingDataType"), typeid(BindingDataType));
    // The counter-case: a field of the same widget that must carry no attribute at all.
    EXPECT_TRUE(buy.Find("btnBuy")->attributes.empty());
}

TEST(InspectorPlacesTest, KeyFieldsCarryTheirLabels) {
    EXPECT_EQ(LabelOf(Describe<PanelAgreement>(), "l10nKeyPrivacyPolicy"), "  - L10N key: PrivacyPolicy");
    EXPECT_EQ(LabelOf(Describe<PanelPrivacyPolicy>(), "l10nKeyPrivacyPolicy"), "  - L10N key: PrivacyPolicy");
    const auto pause = Describe<PanelPause>();
    EXPECT_EQ(LabelOf(pause, "l10nKeyContact"), "  - L10N key: Contact");
    EXPECT_EQ(LabelOf(pause, "l10nKeyMoreGames"), "  - L10N key: MoreGames");
    EXPECT_EQ(LabelOf(pause, "TEST_addCoinAmount"), "  - Amount");
}

TEST(InspectorPlacesTest, ListsCanBeReordered) {
    const auto environment = Describe<GameEnvironment>();
    // The name is streamed into the check because a bare false from Reorderable would not tell
    // which list failed.
    for (const char* list : {"unitSpans", "wheelColors", "forceEffectors", "explosionDummy"})
        EXPECT_TRUE(Reorderable(environment, list)) << list;
    const auto servers = Describe<NTPServers>();
    EXPECT_TRUE(Reorderable(servers, "globalServers"));
    EXPECT_TRUE(Reorderable(servers, "chinaServers"));
}

}  // namespace
