#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"
#include "foundation/ContentFolder.h"
#include "ui/widgets/ScrollViewItemBase.h"
#include "ui/widgets/ScrollViewListBase.h"
#include "ui/widgets/UIWrapContentExtend.h"

namespace Tavik::testing {

/// A record with a colour for the rows to show.
struct ColourRecord : ScrollViewItemBase::DataBase {
    ColourRecord(int id, engine::Color colour) : DataBase(id), colour(colour) {}
    engine::Color colour;
};

/// A row that counts its redraws and shows its record's colour on its widget.
class TestRow : public ScrollViewItemBase {
public:
    int draws = 0;
    int destroyed = 0;
    void SetData(const DataPtr& data) override {
        ScrollViewItemBase::SetData(data);
        ++draws;
        if (auto* r = dynamic_cast<ColourRecord*>(data.get()))
            if (auto* w = object().GetComponent<engine::widgets::Widget>())
                w->color = r->colour;
    }
    void OnBeforeDestroy() override { ++destroyed; }
};

/// A list that writes down the rows it is told are focused.
class TestList : public ScrollViewListBase {
public:
    std::vector<int> focused;  // data ids
    using ScrollViewListBase::AttachToMax;
    using ScrollViewListBase::IsLastItemOutsideMin;

protected:
    void OnFocusItem(ScrollViewItemBase& item) override { focused.push_back(item.GetDataId()); }
};

/// A vertical list whose clip region is 300 wide and 500 high, its top edge at y 50 of the root:
/// rows of 100 laid out from y 0 downward show five at rest. Rows come from the template
/// "Test/Row" (a 300 x 100 widget and a `TestRow`).
class ScrollListTest : public engine::widgets::WidgetTest {
protected:
    ScrollListTest() {
        auto& types = engine::ComponentTypes::Shared();
        types.Add<TestRow>("TestRow");
        content.Write("templates/Test/Row.yaml",
                      "name: Row\n"
                      "components:\n"
                      "  - { type: Widget, size: [300, 100] }\n"
                      "  - { type: TestRow }\n");
    }

    /// The list's parts; `movement` decides the axis.
    TestList& MakeList(engine::widgets::ScrollView::Movement movement = engine::widgets::ScrollView::Movement::Vertical,
                       glm::vec4 region = {0, -200, 300, 500}) {
        namespace w = engine::widgets;
        w::Panel& p = MakePanel("Scroll", 1);
        p.clipping = w::Clipping::Rect;
        p.clipRegion = region;
        clip = &p;
        scroll = &p.object().AddComponent<w::ScrollView>([&](w::ScrollView& s) { s.movement = movement; });
        container = &Child("Content", &p.object());
        wrap = &container->AddComponent<UIWrapContentExtend>([](UIWrapContentExtend& c) { c.itemSize = 100; });
        list = &Child("List").AddComponent<TestList>([&](TestList& l) {
            l.uiPanel = clip;
            l.scrollView = scroll;
            l.wrapContent = wrap;
        });
        return *list;
    }

    static std::shared_ptr<ScrollViewListBase::DataList> Records(int count) {
        auto records = std::make_shared<ScrollViewListBase::DataList>();
        for (int i = 0; i < count; ++i)
            records->push_back(std::make_shared<ColourRecord>(
                100 + i, engine::Color(static_cast<float>(i % 3 == 0), static_cast<float>(i % 3 == 1),
                                       static_cast<float>(i % 3 == 2), 1)));
        return records;
    }

    static ScrollViewListBase::Config Direct(int dataIndex = 0) {
        ScrollViewListBase::Config config;
        config.itemTemplatePath = "Test/Row";
        config.initialFocusType = ScrollViewListBase::InitialFocusType::DirectMove;
        config.dataIndex = dataIndex;
        return config;
    }

    /// Starts the list and lets its build run.
    void Build(int records, ScrollViewListBase::Config config = Direct()) {
        list->Init(Records(records), config);
        Frames(2);
    }

    /// The content's offset from where it started.
    float offset() const { return clip->object().localPosition().y; }

    /// The data id each row shows, by the row's place from the top of the view at rest.
    std::vector<int> Shown() const {
        std::vector<std::pair<float, int>> rows;
        for (ScrollViewItemBase* row : list->GetVisibleItems())
            rows.push_back({-(row->object().localPosition().y + offset()), row->GetDataId()});
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (auto& [at, id] : rows)
            ids.push_back(id);
        return ids;
    }

    ContentFolder content;
    engine::widgets::Panel* clip = nullptr;
    engine::widgets::ScrollView* scroll = nullptr;
    engine::Object* container = nullptr;
    UIWrapContentExtend* wrap = nullptr;
    TestList* list = nullptr;
};

}  // namespace Tavik::testing
