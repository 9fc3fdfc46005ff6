/*
 * Derives a camera's size from a sprite's bounds and the screen's aspect. Created stores the
 * resolution, DoFit chooses by `fitMode`, and each fit goes through Measure before it touches the
 * camera. The derived classes differ in what Entire sets.
 */
#include "ui/render/ViewportSpriteBoundFit.h"

#include "engine/graphics/Screen.h"

namespace Tavik {

void SpriteBoundFitBase::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("cameraBoundSprite", cameraBoundSprite)("cam", cam)("fitMode", fitMode)("startMode", startMode);
}

void ViewportSpriteBoundFitPerspective::Describe(engine::Fields& fields) {
    SpriteBoundFitBase::Describe(fields);
    fields("perspectiveRatio", perspectiveRatio);
}

void SpriteBoundFitBase::Created() {
    // Taken only here, so later fits keep using this size unless `resolution` is set anew.
    resolution = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (startMode == StartMode::WhenCreated)
        DoFit();
}

void SpriteBoundFitBase::Started() {
    if (startMode == StartMode::WhenStarted)
        DoFit();
}

void SpriteBoundFitBase::DoFit() {
    switch (fitMode) {
        case FitMode::Vertical: DoVerticalFit(); break;
        case FitMode::Horizontal: DoHorizontalFit(); break;
        case FitMode::Entire: DoEntireFit(); break;
    }
}

bool SpriteBoundFitBase::Measure(float& bw, float& bh, float& aspect) const {
    const engine::SpriteRenderer* sprite = cameraBoundSprite.TryGet();
    if (sprite == nullptr || !cam || resolution.x <= 0 || resolution.y <= 0)
        return false;
    const glm::vec3 bounds = sprite->boundsSize();
    bw = bounds.x;
    bh = bounds.y;
    aspect = resolution.x / resolution.y;
    return bw > 0 && bh > 0;
}

// Ignores what Measure returns, so callers must have had a true from it first; otherwise the
// divisions could meet zeros.
float SpriteBoundFitBase::EntireHeight() const {
    float bw = 0, bh = 0, aspect = 0;
    Measure(bw, bh, aspect);
    // A 20 by 10 sprite on a screen of aspect 1.6 needs a height of 2 / 1.6 * 10 = 12.5, which
    // shows 12.5 * 1.6 = 20 across.
    return aspect >= bw / bh ? bh : (bw / bh) / aspect * bh;
}

void SpriteBoundFitBase::DoVerticalFit() {
    float bw = 0, bh = 0, aspect = 0;
    // The orthographic size is half the visible height: width 16 at aspect 1.6 is 10 high, so 5.
    if (Measure(bw, bh, aspect))
        cam->orthographicSize = bw / aspect * 0.5f;
}

void SpriteBoundFitBase::DoHorizontalFit() {
    float bw = 0, bh = 0, aspect = 0;
    if (Measure(bw, bh, aspect))
        cam->orthographicSize = bh * 0.5f;
}

void ViewportSpriteBoundFit::DoEntireFit() {
    float bw = 0, bh = 0, aspect = 0;
    if (Measure(bw, bh, aspect))
        cam->orthographicSize = EntireHeight() * 0.5f;
}

void ViewportSpriteBoundFitPerspective::DoEntireFit() {
    float bw = 0, bh = 0, aspect = 0;
    // Proportional to the height rather than worked out from a distance: height 2 gives 47.76 at
    // the default ratio.
    if (Measure(bw, bh, aspect))
        cam->fieldOfView = EntireHeight() * perspectiveRatio;
}

}  // namespace Tavik
