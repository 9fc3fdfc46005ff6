#include "ui/widgets/UIRoundSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/graphics/ColorBytes.h"

namespace Tavik {

namespace w = engine::widgets;

void UIRoundSprite::Describe(engine::Fields& fields) {
    SpriteWidget::Describe(fields);
    fields("round", roundRadius);
}

void UIRoundSprite::setRound(float radius) {
    roundRadius = radius;
    MarkChanged();
}

bool UIRoundSprite::NeedsFill() {
    // A radius set by content or by code changes the look as well.
    const bool base = SpriteWidget::NeedsFill();
    return base || filledRadius != roundRadius;
}

void UIRoundSprite::OnFill(w::WidgetGeometry& geometry) {
    // The toolkit's fill keeps its own record of what it drew; it runs first in every case.
    SpriteWidget::OnFill(geometry);
    filledRadius = roundRadius;
    const float r = roundRadius;
    if (spriteType != w::SpriteType::Simple || !(r > 0) || sprite() == nullptr)
        return;
    geometry.Clear();

    const glm::vec4 rect = drawingRect();
    const glm::vec4 uv = drawingUVs();
    const float width = rect.z - rect.x;
    // The radius in texture units, used for both axes.
    const float q = width != 0 ? r * (uv.z - uv.x) / width : 0.0f;
    const int n = std::min(20, static_cast<int>(std::ceil(r * 0.5f)));

    // X and Y rise together from 0 to 1 along a quarter circle.
    std::vector<float> X(static_cast<std::size_t>(n) + 1), Y(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const double a = (90.0 / n * i - 180.0) * 3.14159265358979323846 / 180.0;
        const double c = std::cos(a);
        X[i] = static_cast<float>(1 + c);
        Y[i] = static_cast<float>(std::sqrt(std::max(0.0, 1 - c * c)));
    }
    X[n] = 1;
    Y[n] = 1;

    const engine::Color color = drawingColor();
    const std::uint32_t packed = engine::gfx::PackPremultiplied(color);
    const engine::gfx::Texture* texture = drawingTexture();
    engine::gfx::Vertex* v = geometry.Add(texture, 2 * n + 1);
    auto put = [&](glm::vec2 p, glm::vec2 t) { *v++ = {{p, 0}, t, packed}; };

    // Left end, from the leftmost sliver inward.
    for (int i = 0; i < n; ++i) {
        put({rect.x + X[i] * r, rect.y + r - r * Y[i]}, {uv.x + X[i] * q, uv.y + q - q * Y[i]});
        put({rect.x + X[i] * r, rect.w - r + r * Y[i]}, {uv.x + X[i] * q, uv.w - q + q * Y[i]});
        put({rect.x + X[i + 1] * r, rect.w - r + r * Y[i + 1]}, {uv.x + X[i + 1] * q, uv.w - q + q * Y[i + 1]});
        put({rect.x + X[i + 1] * r, rect.y + r - r * Y[i + 1]}, {uv.x + X[i + 1] * q, uv.y + q - q * Y[i + 1]});
    }
    // Middle.
    put({rect.x + r, rect.y}, {uv.x + q, uv.y});
    put({rect.x + r, rect.w}, {uv.x + q, uv.w});
    put({rect.z - r, rect.w}, {uv.z - q, uv.w});
    put({rect.z - r, rect.y}, {uv.z - q, uv.y});
    // Right end, mirrored.
    for (int i = 0; i < n; ++i) {
        put({rect.z - X[i] * r, rect.y + r - r * Y[i]}, {uv.z - X[i] * q, uv.y + q - q * Y[i]});
        put({rect.z - X[i] * r, rect.w - r + r * Y[i]}, {uv.z - X[i] * q, uv.w - q + q * Y[i]});
        put({rect.z - X[i + 1] * r, rect.w - r + r * Y[i + 1]}, {uv.z - X[i + 1] * q, uv.w - q + q * Y[i + 1]});
        put({rect.z - X[i + 1] * r, rect.y + r - r * Y[i + 1]}, {uv.z - X[i + 1] * q, uv.y + q - q * Y[i + 1]});
    }
}

}  // namespace Tavik
