#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/field/FlashLook.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

/// The link drawn between two tied balls of one grade. Its style (one model per style) follows
/// the gap between the balls; it sits between their centres, turned along them and stretched to
/// length. Links are only drawn: merging is decided by distance.
class UnitBallJoint : public engine::Component {
public:
    /// A parking position; nothing uses it.
    static inline const glm::vec3 iz{-1000, 1000, 0};

    /// One bar model per style: style k shows entry k - 1.
    std::vector<engine::Ref<engine::Object>> models;
    /// The renderers of the bar models, in the same order.
    FlashLook::Renderers meshRenderers;
    float scaleH = 0.88f;
    engine::Color tweenFlashColor = engine::Color::White();
    float tweenFlashDuration = 0.52f;
    int tweenFlashOvershoot = 5;
    float tweenFlashPeriod = 0.06f;

    void Describe(engine::Fields& fields) override;

    int shape() const { return grade; }
    void setShape(int value) { grade = value; }
    /// The style shown now; 0 shows no bar, -1 before the first placement.
    int jointType() const { return style; }
    glm::vec3 pos() const;
    float x() const { return pos().x; }
    float y() const { return pos().y; }

    /// Shows style `jointType` (at most the number of models) between `p1` and `p2`, its length
    /// scaled to `w`.
    void UpdateLinks(int shape, int jointType, const glm::vec3& p1, const glm::vec3& p2, float w);
    /// The bar was last placed between these two points (to a ten-thousandth of a unit).
    bool Spans(const glm::vec3& p1, const glm::vec3& p2) const;
    /// Flashes the shown bar, then recycles; at once with `forceKill`, without renderers or while
    /// no bar shows. Must not be called again while the flash runs, except with `forceKill`.
    void Release(bool forceKill);
    /// Puts the colours back and returns the bar to its pool. The style is kept until the next
    /// placement.
    void Release_();

protected:
    void Created() override;
    void Destroyed() override;

private:
    int grade = 0;
    glm::vec3 end1{0}, end2{0};
    int style = -1;
    glm::vec3 scale{1};
    glm::vec3 angle{0};
    FlashLook flash;
};
