#pragma once

#include "engine/widgets/Label.h"

namespace Tavik {

/// A label type that styled screens place in place of the toolkit's; it draws as the toolkit's
/// label does. `CheckStyle` is its hook for a style check and checks nothing.
class UIStylizedLabel : public engine::widgets::Label {
public:
    void CheckStyle() {}
};

}  // namespace Tavik
