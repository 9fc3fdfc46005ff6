/*
 * Converts positions between the main camera and the UI camera, and gathers or moves widgets. A
 * conversion first obtains both cameras, then passes the point through the viewport or screen
 * space they share: out of one camera's world and into the other's. The UI camera comes from a
 * process-wide cache by default. The lookups return an empty optional instead of an empty list,
 * and the centring works on the panel alone, without any camera.
 */
#include "ui/widgets/WtkUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/WidgetTween.h"

namespace Tavik::WtkUtil {

namespace {

// The reference is a function-local static, created on first use and shared by all callers; it
// does not keep the camera alive.
engine::Ref<engine::Camera>& CachedCamera() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

/// The two cameras of a conversion, or false (logged) when one is missing.
bool Cameras(const engine::Object& ui, const char* operation, engine::Camera*& main, engine::Camera*& ui2D) {
    // Both outputs are assigned before the check, so after a false result either may be null and
    // must not be used.
    main = engine::Camera::main();
    ui2D = GetCamera2D(ui);
    if (main && ui2D)
        return true;
    // When both cameras are missing, the warning names the main one.
    engine::Log::Warning("[TAVIK::WtkUtil] {}:: no {} camera for '{}'", operation, main ? "UI" : "main", ui.Path());
    return false;
}

void SnapLocal(engine::Object& ui) {
    const glm::vec3 local = ui.localPosition();
    // Flooring goes towards minus infinity, not towards zero: 3.7 becomes 3 and -3.2 becomes -4.
    ui.setLocalPosition({std::floor(local.x), std::floor(local.y), 0});
}

void CollectElements(const engine::Object& object, std::vector<engine::widgets::Element*>& out) {
    // An inactive object ends the walk for its whole subtree. Otherwise its own elements come
    // before those of its children, which gives the hierarchy order.
    if (!object.activeInHierarchy())
        return;
    for (engine::Component* c : object.components())
        if (auto* element = dynamic_cast<engine::widgets::Element*>(c))
            out.push_back(element);
    for (const engine::Object* child : object.children())
        CollectElements(*child, out);
}

}  // namespace

engine::Camera* GetCamera2D(const engine::Object& object, bool useCache) {
    if (!useCache)
        return engine::Camera::FindForLayer(object.layer());
    engine::Ref<engine::Camera>& cached = CachedCamera();
    if (!cached)
        cached = engine::Camera::FindForLayer(object.layer());
    return cached.TryGet();
}

glm::vec3 GetPosition(const engine::Object& ui, const engine::Object& target) {
    engine::Camera *main, *ui2D;
    if (!Cameras(ui, "GetPosition", main, ui2D))
        return ui.position();
    // The viewport is the common ground: a target in the middle of the main camera's view lands in
    // the middle of the UI camera's view.
    return ui2D->ViewportToWorldPoint(main->WorldToViewportPoint(target.position()));
}

void SetPosition(engine::Object& ui, const engine::Object& target) {
    engine::Camera *main, *ui2D;
    if (!Cameras(ui, "SetPosition", main, ui2D))
        return;
    ui.setPosition(ui2D->ViewportToWorldPoint(main->WorldToViewportPoint(target.position())));
    SnapLocal(ui);
}

void SetPosition(engine::Object& ui, const glm::vec3& viewportPoint) {
    engine::Camera* ui2D = GetCamera2D(ui);
    if (!ui2D) {
        engine::Log::Warning("[TAVIK::WtkUtil] SetPosition:: no UI camera for '{}'", ui.Path());
        return;
    }
    ui.setPosition(ui2D->ViewportToWorldPoint(viewportPoint));
    SnapLocal(ui);
}

glm::vec3 Convert2DTo3D(const engine::Object& o2d, const engine::Object& o3d) {
    engine::Camera *main, *ui2D;
    glm::vec3 p = o2d.position();
    // The depth is replaced before the cameras are checked, so the fallback point carries it as
    // well.
    p.z = o3d.position().z;
    if (!Cameras(o2d, "Convert2DTo3D", main, ui2D))
        return p;
    return main->ViewportToWorldPoint(ui2D->WorldToViewportPoint(p));
}

glm::vec3 Convert3DTo2D(const engine::Object& o3d, const engine::Object& o2d) {
    return Convert3DTo2D(o3d.position(), o2d);
}

glm::vec3 Convert3DTo2D(const glm::vec3& point, const engine::Object& o2d) {
    engine::Camera *main, *ui2D;
    if (!Cameras(o2d, "Convert3DTo2D", main, ui2D))
        return {point.x, point.y, 0};
    const glm::vec3 w = ui2D->ScreenToWorldPoint(main->WorldToScreenPoint(point));
    return {w.x, w.y, 0};
}

std::optional<std::vector<engine::widgets::WidgetTween*>> GetTweeners(const engine::Object& root) {
    std::vector<engine::widgets::WidgetTween*> tweens = root.GetComponentsInChildren<engine::widgets::WidgetTween>();
    // The root's own tween is fetched separately to cover an inactive root; the search keeps it
    // from being listed twice.
    if (auto* own = root.GetComponent<engine::widgets::WidgetTween>();
        own && std::find(tweens.begin(), tweens.end(), own) == tweens.end())
        tweens.push_back(own);
    if (tweens.empty())
        return std::nullopt;
    auto end = [](const engine::widgets::WidgetTween* t) { return t->delay + t->duration; };
    // A tween with delay 0.5 and duration 1 ends at 1.5 and so precedes one with delay 0 and
    // duration 1.
    std::stable_sort(tweens.begin(), tweens.end(), [&](auto* a, auto* b) { return end(a) > end(b); });
    return tweens;
}

std::optional<std::vector<engine::widgets::Element*>> GetUIRects(const engine::Object& root) {
    std::vector<engine::widgets::Element*> rects;
    CollectElements(root, rects);
    // For an inactive root the walk above collected nothing, so its elements are added here; for
    // an active one they are found already and skipped.
    for (engine::Component* c : root.components()) {
        auto* own = dynamic_cast<engine::widgets::Element*>(c);
        if (own && std::find(rects.begin(), rects.end(), own) == rects.end())
            rects.push_back(own);
    }
    if (rects.empty())
        return std::nullopt;
    return rects;
}

void CenterOn(engine::widgets::Panel& panel, bool moveHorizontally, bool moveVertically, const glm::vec4& contentRect,
              const glm::vec3& worldPoint) {
    engine::Object& t = panel.object();
    glm::vec3 corners[4];
    panel.WorldCorners(corners);
    // Corners 0 and 2 are taken as opposite, so their midpoint is the centre.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;

    glm::vec3 d = t.InverseTransformPoint(worldPoint) - t.InverseTransformPoint(centre);
    if (!moveHorizontally)
        d.x = 0;
    if (!moveVertically)
        d.y = 0;
    d.z = 0;
    // Position and clip offset move by opposite amounts, so the content slides while the clip area
    // stays in place. For a point 300 to the right, a position x of 0 becomes -300 and a clip
    // offset x of 0 becomes 300.
    t.setLocalPosition(t.localPosition() - d);
    panel.clipOffset += glm::vec2(d.x, d.y);

    // The constraint must be computed after the move, since it depends on the new clip offset. A
    // locked axis takes no correction either.
    glm::vec2 k = panel.ConstrainOffset({contentRect.x, contentRect.y}, {contentRect.z, contentRect.w});
    if (!moveHorizontally)
        k.x = 0;
    if (!moveVertically)
        k.y = 0;
    // The length is compared squared, so the limit is a pull of about 0.32 units: 0.3 gives 0.09
    // and leaves the position alone, 0.4 gives 0.16 and moves it.
    if (k.x * k.x + k.y * k.y > 0.1f) {
        glm::vec3 p = t.localPosition();
        p.x = std::nearbyint(p.x + k.x);
        p.y = std::nearbyint(p.y + k.y);
        t.setLocalPosition(p);
    }
    panel.clipOffset -= k;
}

}  // namespace Tavik::WtkUtil
