/*
 * Runs the toolkit's wrap step, then sets restrictWithinPanel if there is a scroll view.
 */
#include "ui/widgets/UIWrapContentExtend.h"

#include "engine/widgets/ScrollView.h"

namespace Tavik {

void UIWrapContentExtend::Wrap() {
    WrapContainer::Wrap();
    if (engine::widgets::ScrollView* scroll = scrollView())
        scroll->restrictWithinPanel = true;
}

}  // namespace Tavik
