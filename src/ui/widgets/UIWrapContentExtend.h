#pragma once

#include "engine/widgets/WrapContainer.h"

namespace Tavik {

/// The recycled scroll list's row container: the toolkit's wrap container, after whose every wrap
/// step the scroll view keeps its content within the clip region again, so that a list always
/// springs back to its ends.
class UIWrapContentExtend : public engine::widgets::WrapContainer {
public:
    void Wrap() override;
};

}  // namespace Tavik
