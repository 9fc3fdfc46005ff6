#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"

namespace engine {

namespace detail {
template <class T>
struct TweenMath {
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Scale(const T& a, float s) { return a * s; }
};
template <>
struct TweenMath<Color> {
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};
}  // namespace detail

/// A tween of one value, read through a getter when the tween starts and written through a
/// setter at every step: floats, 2-, 3- and 4-vectors and colours. The value runs from where it
/// stands at the start to the end value; eases that overshoot write values beyond both.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), get(std::move(getter)), set(std::move(setter)), endValue(end) {}

    const T& end() const { return endValue; }

private:
    using M = detail::TweenMath<T>;

    void Startup() override {
        startAt = get();
        change = M::Sub(endValue, startAt);
    }
    void ApplyEased(float eased, int loop) override {
        const T base = loop == 0 ? startAt : M::Add(startAt, M::Scale(change, static_cast<float>(loop)));
        set(M::Add(base, M::Scale(change, eased)));
    }

    Getter get;
    Setter set;
    T endValue;
    T startAt{};
    T change{};
};

}  // namespace engine
