/*
 * Supplies the sprite-renderer side of the shared flip-book: how a frame record is described,
 * shown and disposed of. Timing and frame order stay in SpriteFrameSequence, which calls
 * ShowFrame.
 */
#include "ui/animation/SpriteAnimation.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "ui/render/SpriteObject.h"

namespace Tavik {

void SpriteAnimationInfo::Describe(engine::Fields& fields) {
    // An empty frame name passes the check without a lookup.
    fields.Field("frame", engine::AssetSlot{"sprite", &frame, [this] {
                                                return frame.empty() || engine::Resources::AssetExists("sprite", frame);
                                            }});
    fields("duration", duration);
}

// The caller, ShowAt, has already tested sprTarget. A graphics error becomes a warning, so the
// flip-book runs on.
void SpriteAnimation::ShowFrame(const SpriteAnimationInfo& info, bool) {
    try {
        sprTarget->setSprite(info.frame);
    } catch (const engine::gfx::GraphicsError& e) {
        engine::Log::Warning("[TAVIK::SpriteAnimation] ShowFrame:: {}", e.what());
    }
}

void SpriteAnimation::Dispose() {
    if (engine::SpriteRenderer* renderer = sprTarget.TryGet();
        renderer != nullptr && renderer->object().GetComponent<SpriteObject>() != nullptr)
        renderer->object().GetComponent<SpriteObject>()->Dispose();
    else
        engine::DestroyImmediate(object());
    Forget();
}

}  // namespace Tavik
