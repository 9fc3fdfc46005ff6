/*
 * Recolours the object's renderer every frame: Frame turns elapsed time into a hue between 0 and
 * 1, and HSVToRGB converts it using valueS and valueV. Started looks the renderer up once, and
 * without one Frame does nothing.
 */
#include "game/field/HueShiftAnimator.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"

void HueShiftAnimator::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("Speed", Speed)("valueS", valueS)("valueV", valueV);
}

engine::Color HueShiftAnimator::HSVToRGB(float h, float s, float v) {
    if (s <= 0)
        return {v, v, v, 1};
    // Hue 1 is the same red as hue 0, so it wraps to sector 0. For h 0.5, scaled is 3, sector 3
    // and f 0, so q equals v and the colour is cyan.
    const float scaled = (h >= 1 ? 0 : h) * 6;
    const int sector = static_cast<int>(std::floor(scaled));
    const float f = scaled - static_cast<float>(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

void HueShiftAnimator::Started() {
    rend = object().GetComponent<engine::Renderer>();
}

void HueShiftAnimator::Frame() {
    if (!rend)
        return;
    // Ping-pong over [0, 1]: rising for 1 / Speed seconds, then falling as long.
    const float t = static_cast<float>(engine::Time::time()) * Speed;
    const float m = std::fmod(t, 2.0f);
    // With Speed 1, t 1.25 gives m 1.25 and h 0.75 on the way down.
    const float h = m <= 1 ? m : 2 - m;
    rend->material()->setColor(HSVToRGB(h, valueS, valueV));
}
