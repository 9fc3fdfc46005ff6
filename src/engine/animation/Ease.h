#pragma once

namespace engine {

class Curve;

/// The eases of the tweening library. The numbers are stable: settings store them, and the
/// framework maps its own ease codes onto them (linear is 1, each family follows in the order
/// in, out, in-out). 0 means "not set": a tween left unset eases as `OutQuad`.
enum class Ease {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce = 31,
    /// Goes to the end value and back `overshoot` times (rounded, at least once), ending where it
    /// began. `period` in -1..1 fades the flashes: positive values weaken them toward the end
    /// (the last reaches 1 - period of the way), negative ones weaken them toward the start.
    Flash,
    /// Flashes that crowd toward the end (the flash clock runs as a quadratic ease-in).
    InFlash,
    /// Flashes that crowd toward the start.
    OutFlash,
    /// Flashes that crowd toward both ends.
    InOutFlash,
    /// The tween's own curve decides (see `Tween::SetEase(const Curve&)`).
    Custom,
};

/// Shape parameters of an ease. `overshoot` is the overshoot of the back eases, the amplitude
/// of the elastic ones (below 1 counts as 1) and the number of flashes of the flash eases;
/// `period` is the period of the elastic eases (0: 0.3, or 0.45 for in-out) and the fade of the
/// flash eases. The other eases ignore both.
struct EaseShape {
    float overshoot = 1.70158f;
    float period = 0;
};

namespace Eases {

/// The eased fraction at `t`, the fraction of the duration passed. `t` is not clamped: outside
/// 0..1 the equations extrapolate (the circular eases give not-a-number there). 0 and 1 map to
/// 0 and 1 for every ease but the flash family, which returns to 0. `Unset` counts as `OutQuad`,
/// as it does for tweens; `Custom` counts as linear, a custom curve going through the overload
/// below.
float Evaluate(Ease ease, float t, EaseShape shape = {});
/// The curve's value at `t` of its own time span (0..1 maps to its first..last key).
float Evaluate(const Curve& curve, float t);

/// The value between `from` and `to` at fraction `t` of the time, eased; not clamped.
float EasedValue(float from, float to, float t, Ease ease, EaseShape shape = {});

}  // namespace Eases
}  // namespace engine
