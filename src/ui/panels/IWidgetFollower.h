#pragma once

namespace engine::widgets {
class Widget;
}

namespace Tavik {

/// A component that keeps renderers of its own drawn in order with a widget (in front of it or
/// behind it). A panel hands the widget of its backdrop to the followers it lists when it makes
/// the backdrop.
class IWidgetFollower {
public:
    virtual ~IWidgetFollower() = default;
    virtual void SetTarget(engine::widgets::Widget* target) = 0;
};

}  // namespace Tavik
