/*
 * Stateless geometry and statistics helpers sit beside two independent sources of random numbers.
 * Most draws come from the engine's shared generator, integers through a rejection loop and floats
 * through scaled bits. The SeedRandomRange family instead advances a small congruential sequence
 * held in this file, so draws from one source never move the other. The range, choice and
 * triangular functions are layers over these draws, and the inverse normal is a piecewise rational
 * approximation.
 */
#include "foundation/math/MathUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "foundation/math/Rounding.h"
#include "foundation/math/Statistics.h"

namespace Tavik::MathUtil {
namespace {

// Every SeedRandomRange call overwrites this, so all callers share one sequence and the order of
// their calls decides which values each of them gets.
int sequenceState = 6;

// Uniform in [lo, hi] without bias and without overflow at the ends of the int range.
std::int64_t DrawInclusive(std::int64_t lo, std::int64_t hi) {
    engine::Random& r = rnd();
    // Needs lo <= hi, which the callers ensure. The full int range holds 2^32 values, one more
    // than 32 bits can count, so n is 64 bits wide and that case takes the second loop.
    const std::uint64_t n = static_cast<std::uint64_t>(hi - lo) + 1;
    if (n <= 0xFFFFFFFFull) {
        const auto n32 = static_cast<std::uint32_t>(n);
        // Unsigned wraparound makes this 2^32 mod n, the number of draws to reject so that the
        // rest divide evenly among the n results. For n = 6 it is 4: draws 0 to 3 are repeated,
        // and the remaining 4294967292 are a multiple of 6. Without it, low results would come up
        // slightly more often.
        const std::uint32_t threshold = (0u - n32) % n32;
        for (;;) {
            const std::uint32_t x = r.NextUInt();
            if (x >= threshold)
                return lo + static_cast<std::int64_t>(x % n32);
        }
    }
    // The same rejection with 2^64 mod n, on two 32-bit draws joined into one number.
    const std::uint64_t threshold = (0ull - n) % n;
    for (;;) {
        const std::uint64_t x = (static_cast<std::uint64_t>(r.NextUInt()) << 32) | r.NextUInt();
        if (x >= threshold)
            return lo + static_cast<std::int64_t>(x % n);
    }
}

// In [0, 1), with 32 bits.
double DrawDouble() {
    return rnd().NextUInt() * (1.0 / 4294967296.0);
}

}  // namespace

engine::Random& rnd() {
    return engine::Random::Shared();
}

int AddDirectionIndex(int currDir, int offset) {
    // Adding 8, two full turns, keeps the remainder from going negative: direction 0 with offset
    // -1 gives 7 % 4 = 3. The sum of both arguments must be at least -8 for the result to stay
    // within 0 to 3. The wide type keeps the sum itself from overflowing.
    return static_cast<int>((currDir + static_cast<long long>(offset) + 8) % 4);
}

glm::vec3 MoveByDirectionIndex(int currDir, float dist) {
    switch (currDir) {
        case 0: return {0, 0, -dist};
        case 1: return {-dist, 0, 0};
        case 2: return {0, 0, dist};
        case 3: return {dist, 0, 0};
        // An index outside 0 to 3 means no movement, so the overload with a start point returns
        // that point.
        default: return glm::vec3(0);
    }
}

glm::vec3 MoveByDirectionIndex(int currDir, const glm::vec3& from, float dist) {
    return from + MoveByDirectionIndex(currDir, dist);
}

// Compares only along the axis of travel, in the same sense as MoveByDirectionIndex: indices 0 and
// 1 move towards smaller values, so past means less there. Standing exactly on the target is not
// yet past it.
bool IsPast(int dirIndex, const glm::vec3& pos, const glm::vec3& target) {
    switch (dirIndex) {
        case 0: return pos.z < target.z;
        case 1: return pos.x < target.x;
        case 2: return pos.z > target.z;
        case 3: return pos.x > target.x;
        default: return false;
    }
}

glm::vec3 CalcPostionOnCircle(float radius, float deg, float cx, float cy) {
    const float theta = deg * 0.017453292f;
    return {cx + radius * std::cos(theta), cy + radius * std::sin(theta), 0};
}

float ToPositiveAngle(float angle) {
    // The remainder of an infinity is a NaN, so non-finite input has to leave before the
    // arithmetic.
    if (!std::isfinite(angle))
        return angle;
    // The same result as taking away or adding whole turns one at a time, without the loop.
    if (angle > 360) {
        const float rest = std::fmod(angle, 360.0f);
        // 720 leaves a remainder of 0 and gives 360, while 725 gives 5.
        return rest == 0 ? 360.0f : rest;
    }
    if (angle < 0) {
        const float rest = std::fmod(angle, 360.0f);
        // -90 becomes 270. For -360 the remainder is a negative zero, which is not below 0, so the
        // result is a plain 0.
        return rest < 0 ? rest + 360.0f : 0.0f;
    }
    return angle;
}

float AngleY(const glm::vec3& v1, const glm::vec3& v2) {
    // Both vectors share x and z, so the angle measures only the change in height. For v1 = (1, 0,
    // 0) and a v2 with y = 1 it is 45 degrees.
    const glm::vec3 other(v1.x, v2.y, v1.z);
    const float denominator = std::sqrt(glm::dot(v1, v1) * glm::dot(other, other));
    // A vector of almost no length has no direction; 0 is returned instead of dividing by it.
    if (denominator < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then give a
    // NaN.
    const float cosine = std::clamp(glm::dot(v1, other) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

float BetweeenAngle(float a, float b) {
    const float d = std::max(a, b) - std::min(a, b);
    // For 350 and 10 the difference is 340, and the way across zero is 20.
    return std::min(d, 360 - d);
}

bool IsAngleBetween(float x, float a, float b) {
    // c and d are the signed offsets of a and b from x, wrapped into [-180, 180). The inner
    // remainder can be negative, hence the extra turn and the second remainder.
    const float c = std::fmod(std::fmod(a - x + 180, 360.0f) + 360, 360.0f) - 180;
    const float d = std::fmod(std::fmod(b - x + 180, 360.0f) + 360, 360.0f) - 180;
    // Opposite signs put x between the ends, and a spread below 180 selects the shorter arc. For x
    // = 0, a = 350, b = 20 the offsets are -10 and 20, so the answer is true. An x equal to an end
    // makes the product 0 and the answer false.
    return c * d < 0 && c - d > -180 && c - d < 180;
}

float RoundToNearest(float v, float roundToNearest) {
    // A tie goes to the even multiple in the default rounding mode: with a step of 5, both 7.5 and
    // 12.5 give 10. The step must not be 0.
    return std::nearbyint(v / roundToNearest) * roundToNearest;
}

bool IsSame(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}

bool IsSame(const glm::vec3& a, const glm::vec3& b, float threshold) {
    return IsSame(a.x, b.x, threshold) && IsSame(a.y, b.y, threshold) && IsSame(a.z, b.z, threshold);
}

float CalcJumpDistance(float velocityX, float velocityY, float gravity) {
    // t is the time to the peak and h the height there; the square root below is the time to fall
    // back from it. Gravity is a positive number. With velocities 3 and 10 and gravity 10, t = 1,
    // h = 5 and the fall takes 1, so the distance is 6.
    const float t = velocityY / gravity;
    const float h = t * velocityY - 0.5f * t * (t * gravity);
    return (t + std::sqrt(2 * h / gravity)) * velocityX;
}

std::vector<glm::vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length) {
    return GetJumpTrajectory(velocityX, velocityY, gravity, length, glm::vec3(0));
}

std::vector<glm::vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                         const glm::vec3& initialPos) {
    if (length < 0)
        throw std::invalid_argument("GetJumpTrajectory of a negative length");
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(length));
    // A single point would make the divisor length - 1 zero below. A length of 0 skips both this
    // and the loop and gives an empty list.
    if (length == 1) {
        points.push_back(initialPos);
        return points;
    }
    for (int i = 0; i < length; ++i) {
        // Dividing by length - 1 makes the first point land on c = 0 and the last on c = 1.
        const float c = static_cast<float>(i) / static_cast<float>(length - 1);
        points.push_back(glm::vec3(0, -gravity, 0) * c * c * 0.5f + glm::vec3(velocityX, velocityY, 0) * c +
                         initialPos);
    }
    return points;
}

float Random() {
    // Keeps the top 24 bits, which a float holds exactly. The largest result is therefore 1 -
    // 2^-24; converting all 32 bits could round up to 1.
    return static_cast<float>(rnd().NextUInt() >> 8) * (1.0f / 16777216.0f);
}

bool RandomBool() {
    return RandomRange(0, 1) == 1;
}

bool RandomBool(float prob) {
    // A draw can be exactly 0, which the comparison below would accept for a probability of 0.
    if (prob <= 0)
        return false;
    return DrawDouble() <= static_cast<double>(prob);
}

int RandomPN() {
    return RandomRange(0, 1) == 1 ? 1 : -1;
}

int RandomChoice(std::span<const int> nums) {
    if (nums.empty())
        throw std::out_of_range("RandomChoice of no values");
    return nums[static_cast<std::size_t>(DrawInclusive(0, static_cast<std::int64_t>(nums.size()) - 1))];
}

int RandomChoice(std::span<const int> weight, int max) {
    // Drawn before the weights are looked at, so the generator usually advances even when the call
    // then throws or has a single candidate.
    const int r = RandomRange(0, max);
    std::vector<int> indices;
    std::vector<int> weights;
    for (std::size_t i = 0; i < weight.size(); ++i) {
        if (weight[i] > 0) {
            indices.push_back(static_cast<int>(i));
            weights.push_back(weight[i]);
        }
    }
    if (indices.empty())
        throw std::invalid_argument("RandomChoice without a positive weight");
    if (indices.size() == 1)
        return indices[0];
    // Positive int weights can add up past the int range, so the running sum is wider. With
    // weights {2, 0, 3} and max = 5, r of 0 or 1 picks index 0, 2 to 4 pick index 2, and 5 falls
    // through to the last candidate, index 2 again.
    long long sum = 0;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        sum += weights[i];
        if (r < sum)
            return indices[i];
    }
    return indices.back();
}

int RandomRange(int max) {
    return RandomRange(0, max);
}

int RandomRange(int min, int max) {
    // Equal ends return without using up a draw.
    if (min == max)
        return min;
    return static_cast<int>(DrawInclusive(std::min(min, max), std::max(min, max)));
}

int RandomRange(int min1, int max1, int min2, int max2) {
    // Joins the two ranges into one stretch of steps. For 1 to 3 and 10 to 12 the total is 4, so v
    // runs from 1 to 5; the values 4 and 5 lie past max1 and move up by 7 to 11 and 12. That is
    // why min2 itself is left out.
    const std::int64_t total = (static_cast<std::int64_t>(max1) - min1) + (static_cast<std::int64_t>(max2) - min2);
    const std::int64_t a =
        total == 0 ? 0 : DrawInclusive(std::min<std::int64_t>(0, total), std::max<std::int64_t>(0, total));
    const std::int64_t v = min1 + a;
    return static_cast<int>(v > max1 ? v + (static_cast<std::int64_t>(min2) - max1) : v);
}

float RandomRangeFloat(float max) {
    return RandomRangeFloat(0, max);
}

float RandomRangeFloat(float min, float max) {
    if (min == max)
        return min;
    const float lower = std::min(min, max);
    const float upper = std::max(min, max);
    const float value = lower + (upper - lower) * Random();
    // Rounding may land on the upper end, which the range leaves out.
    return value < upper ? value : std::nextafter(upper, lower);
}

float RandomRangeFloat(float min1, float max1, float min2, float max2) {
    // The same folding on a continuous range: for 0 to 1 and 5 to 6, a draw of 0.75 gives 1.5,
    // which moves to 5.5.
    const float v = ((max1 - min1) + (max2 - min2)) * Random() + min1;
    return v > max1 ? v + (min2 - max1) : v;
}

float Uniform(float min, float max) {
    return (max - min) * Random() + min;
}

float Triangular(float min, float max, float center) {
    return Triangular(Uniform(0, 1), min, max, center);
}

float Triangular(float p, float min, float max, float center) {
    // The quotient is the share of probability below the peak at center, and each side inverts its
    // own square-root curve. Both formulas give center where they meet. The range must not be
    // empty.
    if (p <= (center - min) / (max - min))
        return min + std::sqrt((max - min) * (center - min) * p);
    return max - std::sqrt((1 - p) * (max - min) * (max - center));
}

int TriangularRandomRange(int min, int max, float center, float tmin, float tmax) {
    // The extra 1 gives max a bucket as wide as the others: for 1 to 6, a triangular value of 0.5
    // becomes 0.5 * 6 + 1 = 4.
    return FloorToInt(Triangular(tmin, tmax, center) * (static_cast<float>(max) - static_cast<float>(min) + 1) +
                      static_cast<float>(min));
}

int SeedRandomRange(int max) {
    return SeedRandomRange(0, max);
}

int SeedRandomRange(int min, int max) {
    // Starting from 6 the next state is 6 * 9301 + 49297 = 105103. Over 0 to 9 that is a fraction
    // of about 0.45 of 10 values, which floors to 4. The product is formed in 64 bits because a
    // seed can be any int.
    std::int64_t next = (static_cast<std::int64_t>(sequenceState) * 9301 + 49297) % 233280;
    // A negative seed can leave a negative remainder. Moving it up keeps the state in [0, 233280),
    // so the fraction taken from it starts at 0 and stays below 1.
    if (next < 0)
        next += 233280;
    sequenceState = static_cast<int>(next);
    const float span = static_cast<float>(static_cast<std::int64_t>(max) - min + 1);
    const float offset = std::floor(static_cast<float>(sequenceState) / 233280.0f * span);
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

int SeedRandomRange(int min, int max, int seed) {
    // Replaces the shared state, so later calls without a seed continue from here.
    sequenceState = seed;
    return SeedRandomRange(min, max);
}

int seed() {
    // This is the state after the latest step, not the seed that was passed in. Handing it back as
    // a seed resumes the sequence at the same place.
    return sequenceState;
}

float Mean(std::span<const float> values) {
    return Statistics::Mean(values);
}
float Median(std::span<const float> values) {
    return Statistics::Median(values);
}
float Variance(std::span<const float> values, float mean) {
    return Statistics::Variance(values, mean);
}
float Variance(std::span<const float> values) {
    return Statistics::Variance(values);
}
float StdDev(float variance) {
    return std::sqrt(variance);
}
float StdDev(std::span<const float> values) {
    return Statistics::StdDev(values);
}
float StdDev(std::span<const float> values, float mean) {
    return Statistics::StdDev(values, mean);
}

float NormsInv(float p, float mu, float sigma) {
    if (p < 0 || p > 1)
        throw std::invalid_argument("The probality p must be bigger than 0 and smaller than 1");
    if (sigma < 0)
        throw std::invalid_argument("The standard deviation sigma must be positive");
    // The ends are settled before the logarithm below could see a 0. They also come before the
    // sigma test, so p = 0 gives minus infinity even for a sigma of 0.
    if (p == 0)
        return -INFINITY;
    if (p == 1)
        return INFINITY;
    if (sigma == 0)
        return mu;

    const float q = p - 0.5f;
    float z;
    // Covers p from 0.075 to 0.925 with a ratio of two polynomials in r = 0.425^2 - q^2, evaluated
    // by nested multiplication. The leading factor q carries the sign and makes p = 0.5 give
    // exactly mu.
    if (std::fabs(q) <= 0.425f) {
        const float r = 0.180625f - q * q;
        z = q *
            (((((((r * 2509.0809287301226727f + 33430.575583588128105f) * r + 67265.770927008700853f) * r +
                 45921.953931549871457f) *
                    r +
                13731.693765509461125f) *
                   r +
               1971.5909503065514427f) *
                  r +
              133.14166789178437745f) *
                 r +
             3.387132872796366608f) /
            (((((((r * 5226.495278852545610f + 28729.085735721942674f) * r + 39307.89580009271061f) * r +
                 21213.794301586595867f) *
                    r +
                5394.1960214247511077f) *
                   r +
               687.1870074920579083f) *
                  r +
              42.313330701600911252f) *
                 r +
             1.0f);
    } else {
        // Works on the smaller tail, so both sides share the same formulas. For p = 0.01 the
        // square root gives about 2.15 and the fit about 2.33.
        float r = q < 0 ? p : 1 - p;
        r = std::sqrt(-std::log(r));
        if (r <= 5) {
            r -= 1.6f;
            z = (((((((r * 7.7454501427834140764e-4f + 0.0227238449892691845833f) * r + 0.24178072517745061177f) * r +
                     1.27045825245236838258f) *
                        r +
                    3.64784832476320460504f) *
                       r +
                   5.7694972214606914055f) *
                      r +
                  4.6303378461565452959f) *
                     r +
                 1.42343711074968357734f) /
                (((((((r * 1.05075007164441684324e-9f + 5.475938084995344946e-4f) * r + 0.0151986665636164571966f) * r +
                     0.14810397642748007459f) *
                        r +
                    0.68976733498510000455f) *
                       r +
                   1.6763848301838038494f) *
                      r +
                  2.05319162663775882187f) *
                     r +
                 1.0f);
        } else {
            // Reached for tails below about e^-25. Only a very small p gets here: the float
            // nearest below 1 leaves a tail of 2^-24, whose root is about 4.1.
            r -= 5;
            z = (((((((r * 2.01033439929228813265e-7f + 2.71155556874348757815e-5f) * r + 0.0012426609473880784386f) *
                         r +
                     0.026532189526576123093f) *
                        r +
                    0.29656057182850489123f) *
                       r +
                   1.7848265399172913358f) *
                      r +
                  5.4637849111641143699f) *
                     r +
                 6.6579046435011037772f) /
                (((((((r * 2.04426310338993978564e-15f + 1.4215117583164458887e-7f) * r + 1.8463183175100546818e-5f) *
                         r +
                     7.868691311456132591e-4f) *
                        r +
                    0.0148753612908506148525f) *
                       r +
                   0.13692988092273580531f) *
                      r +
                  0.59983220655588793769f) *
                     r +
                 1.0f);
        }
        // The tail fits give the distance from the centre as a positive number, so the lower half
        // has to be mirrored.
        if (q < 0)
            z = -z;
    }
    return mu + sigma * z;
}

}  // namespace Tavik::MathUtil
