/*
 * Flashes a group of sprite renderers and later returns them to their resting look. Capture has to
 * come first, while the renderers are at rest, because Play changes their materials and Restore
 * relies on the captured entries. Play runs all flashes in one sequence. Its end only calls
 * onComplete; the look comes back through Restore.
 */
#include "game/field/FlashLook.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {
constexpr const char* flashAmount = "_FlashAmount";
constexpr const char* flashColor = "_FlashColor";
}  // namespace

void FlashLook::Capture(const Renderers& renderers) {
    looks.clear();
    for (const auto& r : renderers) {
        // An empty renderer still gets an entry, because Restore matches looks to renderers by
        // index.
        Look look;
        if (r) {
            // A renderer that shares its material keeps sharing it, so that pieces of one atlas
            // batch into one draw; the flash takes a copy, and the restore drops it again. Without
            // a loaded material (no drawing layer) the copy is taken now and reset in place.
            look.shared = r->hasOwnMaterial() ? nullptr : r->sharedMaterial();
            look.dropCopy = !r->hasOwnMaterial() && (look.shared || r->materialPath().empty());
            // Calling material() here would give a sharing renderer its own copy, so only
            // renderers that will be reset in place are read this way.
            if (!look.dropCopy) {
                const auto& material = r->material();
                look.materialColor = material->color();
                look.shader = material->shader();
            }
            look.rendererColor = r->color;
        }
        looks.push_back(look);
    }
}

void FlashLook::Play(const Renderers& renderers, const FlashSettings& settings, const std::string& shaderName,
                     const engine::Tracked& owner, engine::Callback<> onComplete) {
    // A previous flash is stopped first, so two sequences never drive the same materials for this
    // object.
    Kill();
    std::shared_ptr<engine::gfx::Shader> shader;
    if (!shaderName.empty())
        shader = engine::gfx::Shader::Find(shaderName);
    engine::Sequence& sequence = engine::Tweens::NewSequence();
    sequence.SetTarget(owner);
    for (const auto& r : renderers) {
        if (!r)
            continue;
        std::shared_ptr<engine::gfx::Material> material = r->material();
        if (shader)
            material->setShader(shader);
        material->SetColor(flashColor, settings.color);
        material->SetFloat(flashAmount, 0);
        // The lambdas hold the material by shared pointer, which keeps it alive for as long as the
        // tween can write to it.
        auto& flash = engine::Tweens::To<float>([material] { return material->GetFloat(flashAmount); },
                                                [material](const float& v) { material->SetFloat(flashAmount, v); },
                                                1.0f, settings.duration);
        flash.SetEase(engine::Ease::Flash, static_cast<float>(settings.overshoot), settings.period);
        // Inserting at time 0 makes all renderers flash together instead of one after another.
        sequence.Insert(0, flash);
    }
    // With no usable renderer the sequence would be empty; the interval makes onComplete still
    // arrive after the normal flash length.
    if (sequence.childCount() == 0)
        sequence.AppendInterval(settings.duration);
    sequence.OnComplete(std::move(onComplete));
    tween = &sequence;
}

void FlashLook::Kill() {
    if (tween)
        tween->Kill();
    tween = nullptr;
}

bool FlashLook::running() const {
    return static_cast<bool>(tween);
}

void FlashLook::Restore(const Renderers& renderers) {
    Kill();
    // The double bound covers a list whose length differs from the captured one; the order must
    // still be the same as in Capture.
    for (std::size_t i = 0; i < renderers.size() && i < looks.size(); ++i) {
        const auto& r = renderers[i];
        if (!r)
            continue;
        r->color = looks[i].rendererColor;
        if (looks[i].dropCopy) {
            r->setSharedMaterial(looks[i].shared);
            continue;
        }
        const auto& material = r->material();
        if (looks[i].shader)
            material->setShader(looks[i].shader);
        material->setColor(looks[i].materialColor);
        // A flash may be killed partway, so the amount is put back to 0 explicitly.
        material->SetFloat(flashAmount, 0);
    }
}
