/*
 * Shows one randomly chosen combo picture, plays its clip and recycles the object when the clip
 * ends. `Init` does the whole job, and `Release` is the clip's end callback.
 */
#include "game/field/VfxUIComboShow.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/math/MathUtil.h"
#include "foundation/pool/ObjectPool.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/widgets/WTKExtension.h"

void VfxUIComboShow::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("animComboMessage", animComboMessage)("sprComboMessage", sprComboMessage);
}

void VfxUIComboShow::Init() {
    // A reused object may come with another scale or offset, so both are reset relative to its
    // parent.
    object().setLocalScale(glm::vec3(1));
    object().setLocalPosition(glm::vec3(0));
    if (sprComboMessage)
        Tavik::WTKExtension::ChangeSprite(*sprComboMessage,
                                          engine::Format("combo_{0:00}", Tavik::MathUtil::RandomRange(1, 6)), false);
    if (animComboMessage)
        animComboMessage->Play(engine::Callback<>(this, &VfxUIComboShow::Release));
    else
        Release();
}

bool VfxUIComboShow::IsLive() const {
    return Tavik::ObjectPool::IsSpawned(object());
}

void VfxUIComboShow::Release() {
    Tavik::ObjectPool::Recycle(object());
}
