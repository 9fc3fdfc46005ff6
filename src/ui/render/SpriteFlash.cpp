/*
 * Drives a flash through two shader values: Created takes the material, Started writes the colour,
 * and Flash runs Fade, whose handle in `task` lets a new flash stop the old one.
 */
#include "ui/render/SpriteFlash.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tavik {

namespace {
constexpr const char* kFlashColor = "_FlashColor";
constexpr const char* kFlashAmount = "_FlashAmount";
}  // namespace

void SpriteFlash::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("color", color)("duration", duration);
}

void SpriteFlash::Created() {
    if (auto* renderer = object().GetComponent<engine::SpriteRenderer>())
        mat = renderer->material();
}

void SpriteFlash::Started() {
    if (mat)
        mat->SetColor(kFlashColor, color);
}

void SpriteFlash::Flash() {
    if (task.IsRunning())
        task.Stop();
    task = StartRoutine(Fade(this));
}

engine::Routine SpriteFlash::Fade(engine::Ref<SpriteFlash> self) {
    float t = 0;
    // Copied, so a change of the field leaves a running fade alone.
    const float duration = self->duration;
    while (t < duration) {
        t += engine::Time::deltaTime();
        if (self->mat)
            self->mat->SetFloat(kFlashAmount, 1 - t / duration);
        co_await engine::NextFrame{};
        // The component may be destroyed during the wait, so the reference is checked before its
        // members are used.
        if (!self)
            co_return;
    }
    // The last step usually overshoots: 0.21 of 0.2 seconds gives -0.05, which this sets to 0.
    if (self->mat)
        self->mat->SetFloat(kFlashAmount, 0);
    self->task = {};
}

}  // namespace Tavik
