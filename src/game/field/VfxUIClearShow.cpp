/*
 * Plays the clear clip and, on a separate timer, calls back after `duration`; the clip's own end
 * plays no part, so the callback comes even without `anim`.
 */
#include "game/field/VfxUIClearShow.h"

#include "engine/core/Object.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/task/TaskUtil.h"
#include "ui/animation/AnimationEndListener.h"

void VfxUIClearShow::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("anim", anim)("duration", duration);
}

void VfxUIClearShow::Init() {
    object().setLocalScale(glm::vec3(1));
    object().setLocalPosition(glm::vec3(0));
}

void VfxUIClearShow::Play(engine::Callback<> onFinished) {
    if (anim)
        anim->Play();
    // A second `Play` replaces the first wait, so only the latest callback stays due.
    pending.Stop();
    pending = Tavik::TaskUtil::DelayCall(duration, std::move(onFinished));
}

bool VfxUIClearShow::IsLive() const {
    return Tavik::ObjectPool::IsSpawned(object());
}

void VfxUIClearShow::Release() {
    Tavik::ObjectPool::Recycle(object());
}

void VfxUIClearShow::Disabled() {
    pending.Stop();
}
