#pragma once

#include "engine/core/Color.h"

namespace Tavik {

/// A colour as hue in degrees, saturation and lightness (both 0 to 1).
struct ColorHSL {
    float h = 0;
    float s = 0;
    float l = 0;
};

/// Copies of a colour with its channels moved; alpha is kept unless named.
namespace ColorExtension {

/// Each of r, g and b lowered by `rate`, not below 0.
engine::Color Darken(const engine::Color& c, float rate = 0.2f);
/// Each of r, g and b raised by `rate`, not above 1.
engine::Color Lighten(const engine::Color& c, float rate = 0.2f);
engine::Color WithA(const engine::Color& c, float alpha);

}  // namespace ColorExtension

/// Colours from 0-255 channel values, mixing, and conversion between RGB and HSL.
namespace ColorUtil {

inline constexpr engine::Color WHITE_ALPHA_ZERO{1, 1, 1, 0};

/// Grey `v` of 255, opaque.
engine::Color GetColor(int v);
/// Grey `v` of 255 with alpha `a` on the 0-1 scale (not divided by 255).
engine::Color GetColor(int v, float a);
engine::Color GetColor(int r, int g, int b);
/// Channels of 255 with alpha `a` on the 0-1 scale.
engine::Color GetColor(int r, int g, int b, float a);

/// `c1 * weight + c2 * (1 - weight)`, every channel (alpha too) clamped to [0, 1].
engine::Color MixColor(const engine::Color& c1, const engine::Color& c2, float weight);

/// Alpha is ignored. When red is the largest channel and blue is above green the hue is
/// negative, down to -60; `HSLToRGB` takes such hues as they come.
ColorHSL RGBToHSL(const engine::Color& color);
void RGBToHSL(const engine::Color& color, float& h, float& s, float& l);

/// An opaque colour. Any hue is taken modulo 360, negative ones included.
engine::Color HSLToRGB(const ColorHSL& hsl);
engine::Color HSLToRGB(float h, float s, float l);

}  // namespace ColorUtil
}  // namespace Tavik
