/*
 * Looks up trigonometric values for angles in degrees. An angle is first reduced to one turn, then
 * folded by quadrant into 0 to 90 degrees, with the sign applied outside the read from the one
 * shared table. The radian functions convert to degrees and join the same path.
 */
#include "foundation/math/SinLookup.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Tavik::SinLookup {
namespace {

// Into [0, 360). Angles above -720 are reduced as (deg + 720) mod 360; lower ones by whole turns.
float Reduce(float deg) {
    if (deg > -720)
        return std::fmod(deg + 720, 360.0f);
    const float rest = std::fmod(deg, 360.0f);
    return rest < 0 ? rest + 360 : rest;
}

// Needs an angle in [0, 90], as nothing checks the index: 30 reads entry 3000, 90 the last one.
float At(float angle) {
    return SIN90()[static_cast<std::size_t>(std::floor(100 * angle + 0.5f))];
}

float SinOfReduced(float a) {
    if (a <= 90)
        return At(a);
    if (a <= 180)
        return At(180 - a);
    if (a <= 270)
        return -At(a - 180);
    return -At(360 - a);
}

// Reads the complement: 120 gives -At(30).
float CosOfReduced(float a) {
    if (a <= 90)
        return At(90 - a);
    if (a <= 180)
        return -At(a - 90);
    if (a <= 270)
        return -At(270 - a);
    return At(a - 270);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

const std::array<float, 9001>& SIN90() {
    static const std::array<float, 9001> table = [] {
        std::array<float, 9001> t{};
        for (int i = 0; i <= 9000; ++i) {
            const double s = std::sin(i / 100.0 * std::numbers::pi / 180.0);
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::trunc(s * 1e6) / 1e6);
        }
        return t;
    }();
    return table;
}

float Sin(float deg) {
    // Guards the index: fmod of an infinity is NaN.
    return std::isfinite(deg) ? SinOfReduced(Reduce(deg)) : kNaN;
}
float Cos(float deg) {
    return std::isfinite(deg) ? CosOfReduced(Reduce(deg)) : kNaN;
}

float Tan(float deg) {
    if (!std::isfinite(deg))
        return kNaN;
    float a = Reduce(deg);
    const float whole = std::floor(a);
    // The cut makes 90.004 read as 90; uncut, its cosine would be -0 and the quotient -inf.
    if (whole == 90 || whole == 270)
        a = std::floor(100 * a) * 0.01f;
    return SinOfReduced(a) / CosOfReduced(a);
}

float SinWithRadian(float radian) {
    return Sin(radian * 57.29578f);
}
float CosWithRadian(float radian) {
    return Cos(radian * 57.29578f);
}
float TanWithRadian(float radian) {
    return Tan(radian * 57.29578f);
}

}  // namespace Tavik::SinLookup
