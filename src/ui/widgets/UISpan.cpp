/*
 * Shifts its object inwards from its first local y by a margin made of a fixed part, a tall-screen
 * part and a banner part. Each Apply() rebuilds the margin from zero and measures from the stored
 * origin, so repeated calls do not add up.
 */
#include "ui/widgets/UISpan.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/graphics/Screen.h"

namespace Tavik {

void UISpan::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    // Content names the edge "spanType": "type" names the component.
    fields("spanType", type)("isBannerLocation", isBannerLocation)("extraSpan", extraSpan);
    fields("iosWideExtraSpan", iosWideExtraSpan)("aosWideExtraSpan", aosWideExtraSpan);
}

void UISpan::Apply() {
    Apply(isBannerLocation && hasBanner && hasBanner());
}

void UISpan::Apply(bool enabledBanner) {
    bannerOn = enabledBanner;
    CalcOffset();
    // Added after CalcOffset(), which resets the offset and would wipe it out.
    if (isBannerLocation && enabledBanner)
        offset += AD_BANNER.For(type);
    // Top spans move down and others up: with an offset of 40, a top origin of 300 gives 260 and a
    // bottom one of -300 gives -260.
    const float y = type == SpanType::top ? origin - offset : origin + offset;
    object().setLocalPosition({0, y, 0});
}

void UISpan::CalcOffset() {
    CaptureOrigin();
    offset = extraSpan;
    // A screen of 1080 by 2400 gives 2.22 and gets the extra margin; exactly 2 does not.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (ratio > 2.0f)
        offset += DEVICE_GALAXY_8.For(type) + aosWideExtraSpan;
}

void UISpan::Created() {
    CaptureOrigin();
}

void UISpan::Enabled() {
    CaptureOrigin();
    Apply();
}

void UISpan::CaptureOrigin() {
    // NaN means not yet captured. Capturing again after a shift would take the moved position as
    // the origin.
    if (std::isnan(origin))
        origin = object().localPosition().y;
}

}  // namespace Tavik
