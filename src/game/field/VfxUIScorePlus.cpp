/*
 * Writes an amount into its labels, plays a clip and recycles the object when the clip ends;
 * without a clip it is recycled within `Init`.
 */
#include "game/field/VfxUIScorePlus.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/widgets/Label.h"
#include "foundation/pool/ObjectPool.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/localization/Localization2.h"

void VfxUIScorePlus::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    // The field goes by the name "template", which is a C++ keyword and so can't be the member's
    // name.
    fields("anim", anim)("lblAmount", lblAmount)("template", textTemplate);
}

// For 25, an empty template gives "25" and "+{0}" gives "+25".
std::string VfxUIScorePlus::Text(int amount) const {
    return textTemplate.empty() ? std::to_string(amount)
                                : engine::Format(Tavik::Localization2::Get(textTemplate), amount);
}

void VfxUIScorePlus::Init(int amount) {
    object().setLocalScale(glm::vec3(1));
    object().setLocalPosition(glm::vec3(0));
    const std::string text = Text(amount);
    for (const auto& label : lblAmount)
        if (label)
            label->text = text;
    if (anim)
        anim->Play(engine::Callback<>(this, &VfxUIScorePlus::Release));
    else
        Release();
}

bool VfxUIScorePlus::IsLive() const {
    return Tavik::ObjectPool::IsSpawned(object());
}

void VfxUIScorePlus::Release() {
    Tavik::ObjectPool::Recycle(object());
}
