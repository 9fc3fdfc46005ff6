#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/widgets/Panel.h"

namespace engine {
class Camera;
}
namespace engine::widgets {
class Element;
class WidgetTween;
}  // namespace engine::widgets

/// Placement between the main 3D camera and the UI camera that draws the widgets, and lookups over
/// a panel's widgets and tweens.
///
/// The conversions need both cameras: the main camera (tagged "MainCamera") and the camera that
/// draws the widget's layer. Without one of them a conversion logs a warning and gives the point it
/// started from (placements leave the widget where it is).
namespace Tavik::WtkUtil {

/// The camera that draws the object's layer. With `useCache` it is the camera found last, kept for
/// the whole process and looked up again once it has been destroyed (after a scene change, say);
/// without, a fresh lookup. Null when no camera draws that layer.
engine::Camera* GetCamera2D(const engine::Object& object, bool useCache = true);

/// The UI camera's world point that lies over the 3D object `target`, for the camera of `ui`'s
/// layer.
glm::vec3 GetPosition(const engine::Object& ui, const engine::Object& target);
/// Moves `ui` over the 3D object `target`, then snaps its local position to whole units (rounded
/// down) with z 0.
void SetPosition(engine::Object& ui, const engine::Object& target);
/// Moves `ui` to a viewport point of its UI camera, snapped as above.
void SetPosition(engine::Object& ui, const glm::vec3& viewportPoint);

/// The 3D world point under the widget `o2d`, at the depth of `o3d`.
glm::vec3 Convert2DTo3D(const engine::Object& o2d, const engine::Object& o3d);
/// The UI camera's world point over a 3D object or point, with z 0; the camera is the one of
/// `o2d`'s layer.
glm::vec3 Convert3DTo2D(const engine::Object& o3d, const engine::Object& o2d);
glm::vec3 Convert3DTo2D(const glm::vec3& point, const engine::Object& o2d);

/// The widget tweens of the root and its active descendants (the root's own even while it is
/// inactive), the one that ends last first. A tween ends at its delay plus its duration; tweens
/// that end at the same time keep the order in which they were found. None when there is no tween.
std::optional<std::vector<engine::widgets::WidgetTween*>> GetTweeners(const engine::Object& root);

/// Every widget and panel of the root and its active descendants, in hierarchy order (the root's
/// own even while it is inactive). None when there is none.
std::optional<std::vector<engine::widgets::Element*>> GetUIRects(const engine::Object& root);

/// What centring needs of a scroll view: the component on the object of the clipping panel that
/// scrolls, the axes it moves along, and the bounds of its content in that panel's local space
/// (x0, y0, x1, y1).
template <class S>
concept ScrollView = requires(S& s) {
    { s.object() } -> std::convertible_to<engine::Object&>;
    { s.canMoveHorizontally() } -> std::convertible_to<bool>;
    { s.canMoveVertically() } -> std::convertible_to<bool>;
    { s.contentRect() } -> std::convertible_to<glm::vec4>;
};

/// Centres the scrolling panel `panel` on a world point at once: moves the panel's object by the
/// point's distance from the centre of the panel, along the axes it may move on, and the clip
/// offset the other way; then pulls the content back inside the clip area where it would leave it
/// (whole units when that pull is noticeable).
void CenterOn(engine::widgets::Panel& panel, bool moveHorizontally, bool moveVertically, const glm::vec4& contentRect,
              const glm::vec3& worldPoint);

template <ScrollView S>
void CenterOn(S& scrollView, const glm::vec3& worldPoint) {
    auto* panel = static_cast<engine::Object&>(scrollView.object()).GetComponent<engine::widgets::Panel>();
    if (panel)
        CenterOn(*panel, scrollView.canMoveHorizontally(), scrollView.canMoveVertically(), scrollView.contentRect(),
                 worldPoint);
}
template <ScrollView S>
void CenterOn(S& scrollView, const engine::Object& target) {
    CenterOn(scrollView, target.position());
}

/// For a pair of buttons or objects: the first is shown while `isOn` is false, the second while it
/// is true. Entries are pointers to controls, widgets or objects; a null one is skipped.
template <class Items>
void ToggleButton(const Items& items, bool isOn) {
    int i = 0;
    for (auto* item : items) {
        if (i > 1)
            break;
        if (item) {
            engine::Object* object = nullptr;
            if constexpr (std::is_convertible_v<decltype(item), engine::Object*>)
                object = item;
            else
                object = &item->object();
            const bool active = i == 0 ? !isOn : isOn;
            if (object->activeSelf() != active)
                object->setActive(active);
        }
        ++i;
    }
}

}  // namespace Tavik::WtkUtil
