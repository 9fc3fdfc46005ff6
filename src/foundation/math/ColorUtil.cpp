/*
 * Builds and converts colours as plain values, with no shared state. The integer factories scale
 * channels by 255, and the HSL pair goes through a hue in degrees: one direction picks the sector
 * from the largest channel, the other samples one curve at three points a third of a turn apart.
 */
#include "foundation/math/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace Tavik {

namespace ColorExtension {

engine::Color Darken(const engine::Color& c, float rate) {
    return {std::max(0.0f, c.r - rate), std::max(0.0f, c.g - rate), std::max(0.0f, c.b - rate), c.a};
}

engine::Color Lighten(const engine::Color& c, float rate) {
    return {std::min(1.0f, c.r + rate), std::min(1.0f, c.g + rate), std::min(1.0f, c.b + rate), c.a};
}

engine::Color WithA(const engine::Color& c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace ColorExtension

namespace ColorUtil {

namespace {

float Channel(int v) {
    return static_cast<float>(v) / 255.0f;
}

/// The positive remainder of x by 1, so that hues below 0 land where they belong on the circle.
float Wrap(float x) {
    float r = std::fmod(x, 1.0f);
    // The remainder keeps the sign of x, so -0.25 becomes 0.75. A tiny negative remainder can
    // round up to exactly 1 here, which the return turns into 0 to keep the result in [0, 1).
    if (r < 0)
        r += 1.0f;
    return r >= 1.0f ? 0.0f : r;
}

// One channel's value at position x on the hue circle: it climbs from p to q in the first sixth,
// stays at q until one half, falls back to p by two thirds and stays there.
float HueChannel(float p, float q, float x) {
    constexpr float sixth = 1.0f / 6.0f;
    constexpr float half = 0.5f;
    constexpr float twoThirds = 2.0f / 3.0f;
    if (x < sixth)
        return p + (q - p) * 6.0f * x;
    if (x < half)
        return q;
    if (x < twoThirds)
        return p + (q - p) * 6.0f * (twoThirds - x);
    return p;
}

}  // namespace

engine::Color GetColor(int v) {
    return {Channel(v), Channel(v), Channel(v), 1};
}

engine::Color GetColor(int v, float a) {
    return {Channel(v), Channel(v), Channel(v), a};
}

engine::Color GetColor(int r, int g, int b) {
    return {Channel(r), Channel(g), Channel(b), 1};
}

engine::Color GetColor(int r, int g, int b, float a) {
    return {Channel(r), Channel(g), Channel(b), a};
}

engine::Color MixColor(const engine::Color& c1, const engine::Color& c2, float weight) {
    // Apart from rounding, w is the weight itself. A weight outside 0 to 1 extrapolates, and the
    // clamp below then limits the channels.
    const float w = ((2.0f * weight - 1.0f) + 1.0f) / 2.0f;
    auto mix = [w](float a, float b) { return std::clamp(a * w + b * (1.0f - w), 0.0f, 1.0f); };
    return {mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b), mix(c1.a, c2.a)};
}

void RGBToHSL(const engine::Color& color, float& h, float& s, float& l) {
    const float lo = std::min({color.r, color.g, color.b});
    const float hi = std::max({color.r, color.g, color.b});
    l = (lo + hi) / 2.0f;
    const float d = hi - lo;
    // A grey has no hue, and leaving here also keeps d out of the divisions below.
    if (d == 0) {
        h = 0;
        s = 0;
        return;
    }
    s = l < 0.5f ? d / (lo + hi) : d / (2.0f - hi - lo);
    // The comparison is exact because hi is a copy of one of the channels. Red wins ties: magenta
    // (1, 0, 1) gives 60 * (0 - 1) = -60, not 300.
    if (color.r == hi)
        h = 60.0f * ((color.g - color.b) / d);
    else if (color.g == hi)
        h = 60.0f * ((color.b - color.r) / d + 2.0f);
    else
        h = 60.0f * ((color.r - color.g) / d + 4.0f);
}

ColorHSL RGBToHSL(const engine::Color& color) {
    ColorHSL hsl;
    RGBToHSL(color, hsl.h, hsl.s, hsl.l);
    return hsl;
}

engine::Color HSLToRGB(const ColorHSL& hsl) {
    return HSLToRGB(hsl.h, hsl.s, hsl.l);
}

engine::Color HSLToRGB(float h, float s, float l) {
    if (s == 0)
        return {l, l, l, 1};
    // The largest channel is q and the smallest p, with l halfway between. For h = 120, s = 1, l =
    // 0.5 they are 1 and 0, which gives pure green.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    const float t = h / 360.0f;
    constexpr float third = 1.0f / 3.0f;
    constexpr float twoThirds = 2.0f / 3.0f;
    return {HueChannel(p, q, Wrap(t + third)), HueChannel(p, q, Wrap(t)), HueChannel(p, q, Wrap(t + twoThirds)), 1};
}

}  // namespace ColorUtil
}  // namespace Tavik
