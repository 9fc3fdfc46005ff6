#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"

namespace Tavik {

enum class ViewportOrientation { Both = 0, Portrait = 1, Landscape = 2 };

/// The part of the screen a camera gets on screens of one pixel size.
struct ViewportRule {
    std::string name;
    /// The screen size the rule is for, in pixels.
    float width = 0;
    float height = 0;
    /// `Portrait` and `Landscape` match the size only as written; `Both` also matches it turned by
    /// a quarter.
    ViewportOrientation orientation = ViewportOrientation::Both;
    /// The camera's area as x, y, width, height in the rule's pixels, y counted from the top; with
    /// `isScale`, the camera's normalised rectangle itself.
    glm::vec4 offset{0, 0, 0, 0};
    bool isScale = false;

    void Describe(engine::Fields& fields) {
        fields("name", name)("width", width)("height", height)("orientation", orientation)("offset", offset);
        fields("isScale", isScale);
    }
};

/// The viewport rules, loaded as the settings asset "ViewportConfig"; the first rule that matches
/// the screen wins.
class ViewportConfig : public SingletonSO<ViewportConfig> {
public:
    std::vector<ViewportRule> rules;

    void Describe(engine::Fields& fields) override { fields("rules", rules); }

    /// The first rule for a screen of that size, with its width and height turned to the screen's
    /// when it matched turned; null when none matches.
    const ViewportRule* Match(float screenWidth, float screenHeight, ViewportRule& turned) const;
    /// The camera's normalised rectangle (x, y, width, height) under a matched rule.
    static glm::vec4 RectFor(const ViewportRule& rule);
};

}  // namespace Tavik
