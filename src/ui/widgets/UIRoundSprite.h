#pragma once

#include "engine/widgets/SpriteWidget.h"

namespace Tavik {

/// A sprite widget whose Simple-type picture has rounded left and right ends: each end is a
/// quarter-circle fan of thin quads of radius `round` widget units, and the middle one plain quad.
/// Any other sprite type, or a radius of 0, is drawn as the toolkit draws it.
class UIRoundSprite : public engine::widgets::SpriteWidget {
public:
    void Describe(engine::Fields& fields) override;

    /// The corner radius in widget units; at most 20 segments make each corner.
    float round() const { return roundRadius; }
    void setRound(float radius);

protected:
    void OnFill(engine::widgets::WidgetGeometry& geometry) override;
    bool NeedsFill() override;

private:
    float roundRadius = 0;
    float filledRadius = -1;
};

}  // namespace Tavik
