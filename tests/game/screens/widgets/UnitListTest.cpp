// The unit collection: what a cell shows for a unit, selecting by a tap, rows with fewer units
// than cells, and the list's focus actions.
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetComponents.h"
#include "game/data/GameDataFixture.h"
#include "game/screens/widgets/NavigationWidgetComponents.h"
#include "game/screens/widgets/UnitItem.h"
#include "game/screens/widgets/UnitItemCol.h"
#include "game/screens/widgets/UnitList.h"
#include "ui/UiComponents.h"

namespace {

namespace w = engine::widgets;

/// A cell template: a button with locked, normal and selected looks, a new mark and a picture.
const char* kCell =
    "  - name: Cell{0}\n"
    "    components:\n"
    "      - {{ type: Widget, raycastTarget: true }}\n"
    "      - {{ type: Button }}\n"
    "      - {{ type: UnitItemCol, btnAction: \"@Cell{0}\", widLocked: \"@Cell{0}/Locked\", widNormal: "
    "\"@Cell{0}/Normal\", widSelected: \"@Cell{0}/Selected\", widNewMark: [\"@Cell{0}/New\"], texUnit: "
    "[\"@Cell{0}/Picture\"] }}\n"
    "    children:\n"
    "      - {{ name: Locked, components: [{{ type: Widget }}] }}\n"
    "      - {{ name: Normal, components: [{{ type: Widget }}] }}\n"
    "      - {{ name: Selected, components: [{{ type: Widget }}] }}\n"
    "      - {{ name: New, components: [{{ type: Widget }}] }}\n"
    "      - {{ name: Picture, components: [{{ type: TextureWidget }}] }}\n";

// Each test starts from a content folder holding one row template with three cells, and from a
// player who owns units 1 and 2 but not 3. Unit 1 is the selected one. Tests load the template
// through the path "Units/Row", either alone with Row() or as the item template of a list.
class UnitListTest : public GameDataTest {
protected:
    UnitListTest() {
        engine::Log::SetEcho(false);
        auto& types = engine::ComponentTypes::Shared();
        w::RegisterWidgetComponents(types);
        Tavik::RegisterUiComponents(types);
        RegisterNavigationWidgetComponents(types);
        std::filesystem::create_directories(content / "templates/Units");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it. The lines up to "children:" don't pass through Format
        // and keep single braces; kCell does, so its literal braces are doubled and {0} becomes
        // the cell's number, giving "@Cell1/Locked" in the second cell.
        std::ofstream(content / "templates/Units/Row.yaml")
            << "name: Row\n"
               "components:\n"
               "  - { type: Widget, size: [300, 100] }\n"
               "  - { type: UnitItem, columns: [\"@Cell0\", \"@Cell1\", \"@Cell2\"] }\n"
               "children:\n"
            << engine::Format(kCell, 0) << engine::Format(kCell, 1) << engine::Format(kCell, 2);
        player = &GameData::instance();
        player->AddUnit(2);  // owned and new; unit 1 is owned and selected from the start
        // Leaves unit 2 as the one unit whose cell is expected to show the new mark.
        player->ClearNewUnit(1);
    }

    // The lookups are dereferenced unchecked, so i has to be 0 to 2, the cells the template has.
    UnitItemCol& Cell(engine::Object& row, int i) {
        return *row.FindChild("Cell" + std::to_string(i))->GetComponent<UnitItemCol>();
    }
    static bool Shown(engine::Object& cell, const char* part) { return cell.FindChild(part)->activeSelf(); }

    /// A row made from the template, outside any list.
    UnitItem& Row() {
        // One frame runs before the row is handed back, so a test's SetData comes after the row's
        // first frame.
        auto& row = engine::Instantiate(engine::Resources::LoadTemplate("Units/Row"), nullptr, false);
        Frames(1);
        return *row.GetComponent<UnitItem>();
    }
    // The position in `units` is the cell's number: {3, 2, 1} puts unit 3 in Cell0 and unit 1 in
    // Cell2. Without `changed` the row has an empty callback.
    static std::shared_ptr<UnitItem::Data> RowData(int id, std::vector<int> units, engine::Callback<> changed = {}) {
        auto d = std::make_shared<UnitItem::Data>(id);
        d->columns = std::move(units);
        d->onChanged = std::move(changed);
        return d;
    }

    // Points to the GameData singleton; the fixture doesn't own it.
    GameData* player = nullptr;
};

TEST_F(UnitListTest, ACellShowsWhetherItsUnitIsLockedOwnedSelectedOrNew) {
    UnitItem& row = Row();
    // The units run backwards, so a cell that took its own number for the unit's id would fail in
    // cells 0 and 2.
    row.SetData(RowData(0, {3, 2, 1}));
    struct Case {
        int cell;
        bool locked, normal, selected, isNew, buttonEnabled;
    };
    const Case cases[] = {
        {0, true, false, false, false, true},   // unit 3: not owned, yet the button takes taps
        {1, false, true, false, true, true},    // unit 2: owned, new
        {2, false, false, true, false, false},  // unit 1: the selected one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        UnitItemCol& cell = Cell(row.object(), c.cell);
        EXPECT_EQ(Shown(cell.object(), "Locked"), c.locked);
        EXPECT_EQ(Shown(cell.object(), "Normal"), c.normal);
        EXPECT_EQ(Shown(cell.object(), "Selected"), c.selected);
        EXPECT_EQ(Shown(cell.object(), "New"), c.isNew);
        EXPECT_EQ(cell.btnAction->isEnabled(), c.buttonEnabled);
        EXPECT_EQ(cell.isUnlocked(), !c.locked);
        EXPECT_EQ(cell.hasTexture(), !c.locked);  // an owned unit's thumbnail was asked for
    }
}

TEST_F(UnitListTest, TappingAnOwnedUnitSelectsItOnceAndALockedOneDoesNothing) {
    UnitItem& row = Row();
    int changes = 0;
    row.SetData(RowData(0, {3, 2, 1}, engine::Callback<>([&] { ++changes; })));
    // The locked cell's button is enabled, so this click does reach the cell; it is the cell that
    // turns it down, with no callback and no change of selection.
    Cell(row.object(), 0).btnAction->OnClick();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(player->GetSelectedUnit(), 1);

    UnitItemCol& two = Cell(row.object(), 1);
    two.btnAction->OnClick();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player->GetSelectedUnit(), 2);
    // The tap itself switches the button off, before the row is bound again.
    EXPECT_FALSE(two.btnAction->isEnabled());
    // Calling the action directly goes round the disabled button. The cell still has the state of
    // its last binding, so it reports a second change although unit 2 is already the player's
    // selection.
    two.OnClick_Action();  // still shown as unselected until redrawn, but the button is off
    EXPECT_EQ(changes, 2);

    // Binding the same data again makes the cells read the player's selection afresh: the mark
    // moves from cell 2 (unit 1) to cell 1 (unit 2).
    row.SetData(row.data());  // the list's rebind shows the new selection
    EXPECT_TRUE(Cell(row.object(), 1).isSelected());
    EXPECT_FALSE(Cell(row.object(), 2).isSelected());
    // Now the cell knows that it is selected and ignores the action, so the count stays at 2.
    Cell(row.object(), 1).OnClick_Action();
    EXPECT_EQ(changes, 2);
}

TEST_F(UnitListTest, ARowWithFewerUnitsThanCellsHidesTheRest) {
    UnitItem& row = Row();
    row.SetData(RowData(0, {2}));
    EXPECT_TRUE(Cell(row.object(), 0).object().activeSelf());
    EXPECT_FALSE(row.object().FindChild("Cell1")->activeSelf());
    EXPECT_FALSE(row.object().FindChild("Cell2")->activeSelf());
    // The row's data keeps its single unit; it isn't padded to the number of cells.
    EXPECT_EQ(row.realData()->columns.size(), 1u);
    // The same row is bound again with more units, as happens to a row that is reused. A cell
    // hidden by the earlier binding has to be switched on again.
    row.SetData(RowData(1, {3, 1}));
    EXPECT_TRUE(row.object().FindChild("Cell1")->activeSelf());
}

TEST_F(UnitListTest, TheListStartsEmptyAndANewUnitWithNoListIsHarmless) {
    auto& o = scene().CreateObject("Units");
    // The list gets a template but no panel, scroll view, wrap content or rows.
    UnitList& list = o.AddComponent<UnitList>([](UnitList& l) { l.itemTemplate = engine::Template("Units/Row"); });
    EXPECT_TRUE(list.GetUnitDataList()->empty());
    list.Init();
    Frames(3);
    // Init without rows doesn't start the list, however many frames pass.
    EXPECT_FALSE(list.started());
    EXPECT_TRUE(list.GetVisibleItems().empty());
    player->ClearNewUnits();
    // Both calls find no visible item to update. They have to return quietly and leave the focus
    // at -1, which means no row.
    list.OnAddedNewUnit();
    list.OnChanged_ItemState();
    EXPECT_EQ(list.curFocusDataId(), -1);
}

TEST_F(UnitListTest, TheFirstFocusIsReportedAsTheStartAndLaterOnesAsFocus) {
    w::Panel& clip = scene().CreateObject("Scroll").AddComponent<w::Panel>([](w::Panel& p) {
        p.clipping = w::Clipping::Rect;
        p.clipRegion = {0, -200, 300, 500};
    });
    auto& scroll = clip.object().AddComponent<w::ScrollView>(
        [](w::ScrollView& s) { s.movement = w::ScrollView::Movement::Vertical; });
    // itemSize equals the height of the row template, 100, so rows follow each other without gaps
    // or overlap.
    auto& wrap = scene()
                     .CreateObject("Content", &clip.object())
                     .AddComponent<Tavik::UIWrapContentExtend>([](Tavik::UIWrapContentExtend& c) { c.itemSize = 100; });
    // Both record the ids of the rows reported, with -1 for a null row. A callback that fired
    // without data would therefore show up in the comparisons below.
    std::vector<int> started, focused;
    UnitList& list = scene().CreateObject("Units").AddComponent<UnitList>([&](UnitList& l) {
        l.uiPanel = &clip;
        l.scrollView = &scroll;
        l.wrapContent = &wrap;
        l.onInitialize = [&](UnitItem::Data* d) { started.push_back(d ? d->dataId : -1); };
        l.onFocus = [&](UnitItem::Data* d) { focused.push_back(d ? d->dataId : -1); };
    });
    auto rows = std::make_shared<UnitList::DataList>();
    // Every row holds units 1, 2 and 3 in that order and calls the list's OnChanged_ItemState when
    // a cell changes the selection. That callback is the link from a tap back to the list.
    for (int i = 0; i < 8; ++i)
        rows->push_back(RowData(i, {1, 2, 3}, engine::Callback<>(&list, &UnitList::OnChanged_ItemState)));
    UnitList::Config config;
    config.itemTemplatePath = "Units/Row";
    config.initialFocusType = UnitList::InitialFocusType::UseUICenterOnChild;
    // No starting row is named by index; the list is expected to settle on row 0 by itself.
    config.dataIndex = -1;
    list.Init(rows, config);
    Frames(2);
    // The first focus reaches both callbacks, so row 0 is in both records. Later ones add to
    // `focused` alone.
    EXPECT_EQ(started, (std::vector<int>{0}));
    EXPECT_EQ(focused, (std::vector<int>{0}));
    EXPECT_EQ(list.curFocusDataId(), 0);

    list.CenterOnDirectly(0);  // the same row again: nothing
    // Moves the focus from row 0 to row 1. As `focused` then holds {0, 1}, the repeated request
    // for row 0 above left no entry.
    list.CenterOnNext();
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(focused, (std::vector<int>{0, 1}));

    // A tap in a row's cell rebinds every row through the row data's action.
    engine::Object& second = list.GetVisibleItems()[1]->object();
    // Cell 1 holds unit 2 in every row. The tap selects it and the row's callback rebinds the
    // visible rows within the click, so the check below needs no frame in between.
    Cell(second, 1).btnAction->OnClick();
    for (Tavik::ScrollViewItemBase* row : list.GetVisibleItems())
        EXPECT_TRUE(Cell(row->object(), 1).isSelected());
}

}  // namespace
