#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

/// Easing curves for animation driven from code, in single precision.
///
/// Every curve takes (t, b, c, d): the elapsed time, the start value, the total change and the
/// duration, in the unit of t. F(0) is b and F(d) is b + c unless a curve says otherwise. Times are
/// not clamped: outside 0..d a curve extrapolates its formula (the circular ones give NaN there).
/// A duration of 0 is the caller's fault and gives NaN or infinity.
///
/// The OutIn form of each family eases out to the midpoint b + c/2 at half time and eases in from
/// there. The sine curves and the punch read the 0.01-degree sine table, so they may stray from
/// the exact curves by up to 1e-4 of the change. All functions are pure.
namespace Tavik::EasingUtil {

/// π/2 in single precision.
inline constexpr float PI_HALF = 1.5707964f;

float Linear(float t, float b, float c, float d);

float SineIn(float t, float b, float c, float d);
float SineOut(float t, float b, float c, float d);
float SineInOut(float t, float b, float c, float d);
float SineOutIn(float t, float b, float c, float d);

float QuadIn(float t, float b, float c, float d);
float QuadOut(float t, float b, float c, float d);
float QuadInOut(float t, float b, float c, float d);
float QuadOutIn(float t, float b, float c, float d);

float CubicIn(float t, float b, float c, float d);
float CubicOut(float t, float b, float c, float d);
float CubicInOut(float t, float b, float c, float d);
float CubicOutIn(float t, float b, float c, float d);

float QuartIn(float t, float b, float c, float d);
float QuartOut(float t, float b, float c, float d);
float QuartInOut(float t, float b, float c, float d);
float QuartOutIn(float t, float b, float c, float d);

float QuintIn(float t, float b, float c, float d);
float QuintOut(float t, float b, float c, float d);
float QuintInOut(float t, float b, float c, float d);
float QuintOutIn(float t, float b, float c, float d);

/// The exponential curves have no end cases: In(0) is b + c/1024 and Out(d) is b + c·1023/1024.
float ExpoIn(float t, float b, float c, float d);
float ExpoOut(float t, float b, float c, float d);
float ExpoInOut(float t, float b, float c, float d);
float ExpoOutIn(float t, float b, float c, float d);

/// Quarter-circle curves; NaN for times outside 0..d.
float CircIn(float t, float b, float c, float d);
float CircOut(float t, float b, float c, float d);
float CircInOut(float t, float b, float c, float d);
float CircOutIn(float t, float b, float c, float d);

/// Overshooting curves: 1.70158 for In and Out, 1.525 times that for InOut.
float BackOut(float t, float b, float c, float d);
float BackIn(float t, float b, float c, float d);
float BackInOut(float t, float b, float c, float d);
float BackOutIn(float t, float b, float c, float d);

float BounceOut(float t, float b, float c, float d);
float BounceIn(float t, float b, float c, float d);
float BounceInOut(float t, float b, float c, float d);
float BounceOutIn(float t, float b, float c, float d);

/// Decaying oscillation of amplitude c and period 0.3·d (0.45·d for InOut); the end is exact.
float ElasticOut(float t, float b, float c, float d);
float ElasticIn(float t, float b, float c, float d);
float ElasticInOut(float t, float b, float c, float d);
float ElasticOutIn(float t, float b, float c, float d);

/// The quadratic Bézier point from p1 to p2 with control point c1; t is not clamped.
glm::vec3 Bezier2(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& c1, float t);
/// The cubic Bézier point from p1 to p2 with control points c1 and c2; t is not clamped, and
/// t = 0 and t = 1 give the end points exactly.
glm::vec3 Bezier3(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& c1, const glm::vec3& c2, float t);

/// The share, 0..1, of the remaining distance that a spring of `strength` covers in `deltaTime`
/// seconds. It steps once per simulated millisecond, so the approach is the same at any frame rate;
/// a long frame is not capped. 0 when deltaTime is under half a millisecond or the strength is not
/// positive.
float SpringLerp(float strength, float deltaTime);
/// `from` moved toward `to` by the spring factor (rotations spherically, along the short way).
float SpringLerp(float from, float to, float strength, float deltaTime);
glm::vec3 SpringLerp(const glm::vec3& from, const glm::vec3& to, float strength, float deltaTime);
glm::quat SpringLerp(const glm::quat& from, const glm::quat& to, float strength, float deltaTime);

/// A scale factor that swings around 1 with amplitude c and dies away; exactly 1 at t = 0 and at
/// t = d. b is not used.
float Punch(float t, float b, float c, float d);

}  // namespace Tavik::EasingUtil
