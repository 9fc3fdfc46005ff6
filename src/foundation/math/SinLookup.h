#pragma once

#include <array>

/// Sine, cosine and tangent from a table at 0.01-degree steps, without calling a trigonometric
/// function: one reduction, one index and one read. Each entry is the sine cut toward zero to six
/// decimals (sin 30 reads 0.499999). Any finite angle is reduced into the table; NaN and infinities
/// give NaN.
namespace Tavik::SinLookup {

/// sin(i / 100 degrees) for i = 0 to 9000, built on first use.
const std::array<float, 9001>& SIN90();

float Sin(float deg);
float Cos(float deg);
/// Sin / Cos; at 90 and 270 (whole part) the angle is first cut to hundredths, so Tan(90) is +inf.
float Tan(float deg);
float SinWithRadian(float radian);
float CosWithRadian(float radian);
float TanWithRadian(float radian);

}  // namespace Tavik::SinLookup
