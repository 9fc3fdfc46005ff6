#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Random.h"

/// Small maths used all over: random draws from the engine's shared generator (seeded at
/// start-up), a separate seeded sequence, four ground-plane directions, angles, rounding, a thrown
/// body's curve, statistics and the inverse normal distribution. Rounding goes to the nearest
/// integer, halves to even.
///
/// Direction indices: 0 along -z, 1 along -x, 2 along +z, 3 along +x.
namespace Tavik::MathUtil {

/// The shared generator.
engine::Random& rnd();

int AddDirectionIndex(int currDir, int offset);
glm::vec3 MoveByDirectionIndex(int currDir, float dist);
glm::vec3 MoveByDirectionIndex(int currDir, const glm::vec3& from, float dist);
bool IsPast(int dirIndex, const glm::vec3& pos, const glm::vec3& target);
glm::vec3 CalcPostionOnCircle(float radius, float deg, float cx = 0, float cy = 0);
/// Into [0, 360]: 360 and its positive multiples give 360, 0 and the negative multiples 0.
/// Non-finite angles come back unchanged.
float ToPositiveAngle(float angle);
/// Unsigned angle in degrees between v1 and v1 with its y taken from v2.
float AngleY(const glm::vec3& v1, const glm::vec3& v2);
/// The shorter distance between two angles in [0, 360].
float BetweeenAngle(float a, float b);
/// Whether x lies strictly inside the shorter arc between a and b.
bool IsAngleBetween(float x, float a, float b);
float RoundToNearest(float v, float roundToNearest);
bool IsSame(float a, float b, float threshold = 0.01f);
bool IsSame(const glm::vec3& a, const glm::vec3& b, float threshold = 0.01f);
/// Horizontal distance of a throw that rises and falls back to its start height.
float CalcJumpDistance(float velocityX, float velocityY, float gravity);
/// `length` points of the throw over its parameter 0 to 1 (not over seconds); one point is the start.
std::vector<glm::vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length = 12);
std::vector<glm::vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                         const glm::vec3& initialPos);

/// In [0, 1).
float Random();
bool RandomBool();
/// False for prob <= 0, always true for prob >= 1.
bool RandomBool(float prob);
/// +1 or -1.
int RandomPN();
/// A uniform element; an empty list throws `std::out_of_range`.
int RandomChoice(std::span<const int> nums);
/// An index drawn by weight: r in [0, max]; the first positive weight whose running sum exceeds r,
/// else the last positive one (so r = max favours the last). Without a positive weight it throws
/// `std::invalid_argument`.
int RandomChoice(std::span<const int> weight, int max);
int RandomRange(int max);
/// Both ends included, in either order; the largest and smallest ints are safe.
int RandomRange(int min, int max);
/// From [min1, max1] and from (min2, max2].
int RandomRange(int min1, int max1, int min2, int max2);
float RandomRangeFloat(float max);
/// In [lower, upper), ends in either order; min when they are equal.
float RandomRangeFloat(float min, float max);
float RandomRangeFloat(float min1, float max1, float min2, float max2);
float Uniform(float min, float max);
float Triangular(float min, float max, float center);
/// The triangular distribution's inverse at p.
float Triangular(float p, float min, float max, float center);
int TriangularRandomRange(int min, int max, float center = 0.25f, float tmin = 0, float tmax = 1);

/// The seeded sequence: the same values in every run from the same state (6 at start).
int SeedRandomRange(int max);
/// Next value mapped to [min, max].
int SeedRandomRange(int min, int max);
int SeedRandomRange(int min, int max, int seed);
/// The sequence state.
int seed();

float Mean(std::span<const float> values);
/// The element at (n - 1) / 2 of the sorted values; none throws `std::invalid_argument`.
float Median(std::span<const float> values);
float Variance(std::span<const float> values, float mean);
float Variance(std::span<const float> values);
float StdDev(float variance);
float StdDev(std::span<const float> values);
float StdDev(std::span<const float> values, float mean);
/// The value below which a normal distribution has probability p. p outside [0, 1] or a negative
/// sigma throws `std::invalid_argument`.
float NormsInv(float p, float mu, float sigma);

}  // namespace Tavik::MathUtil
