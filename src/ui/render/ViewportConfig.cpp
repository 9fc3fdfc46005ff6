/*
 * Match picks the rule for a screen size, and RectFor turns that rule's area into a normalised
 * rectangle.
 */
#include "ui/render/ViewportConfig.h"

namespace Tavik {

const ViewportRule* ViewportConfig::Match(float screenWidth, float screenHeight, ViewportRule& turned) const {
    for (const ViewportRule& rule : rules) {
        // Sizes must be equal exactly; there is no nearest match.
        if (rule.width == screenWidth && rule.height == screenHeight)
            return &rule;
        const bool fixed =
            rule.orientation == ViewportOrientation::Portrait || rule.orientation == ViewportOrientation::Landscape;
        if (!fixed && rule.height == screenWidth && rule.width == screenHeight) {
            // The listed rule stays untouched, and the returned pointer is good only as long as
            // the caller's `turned`.
            turned = rule;
            turned.width = rule.height;
            turned.height = rule.width;
            return &turned;
        }
    }
    return nullptr;
}

glm::vec4 ViewportConfig::RectFor(const ViewportRule& rule) {
    if (rule.isScale)
        return rule.offset;
    glm::vec4 rect{0, 0, 1, 1};
    const float W = rule.width;
    const float H = rule.height;
    const glm::vec4& o = rule.offset;
    // The rule's top-left pixel offset becomes a bottom-left normalised origin.
    if (W > 0 && (o.x > 0 || o.z < W)) {
        rect.z = o.z / W;
        rect.x = o.x / W;
    }
    if (H > 0 && (o.y > 0 || o.w < H)) {
        rect.w = o.w / H;
        // With H 1000, a height of 800 and 50 from the top, 150 pixels remain below, giving 0.15.
        rect.y = (H - o.w - o.y) / H;
    }
    return rect;
}

}  // namespace Tavik
