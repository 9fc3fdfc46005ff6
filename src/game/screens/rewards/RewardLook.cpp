/*
 * Maps a product kind to its atlas picture and an amount to its text; `DrawSprite` takes its
 * picture from `SpriteName`, so a kind added to that switch is drawn too.
 */
#include "game/screens/rewards/RewardLook.h"

#include "engine/core/Format.h"
#include "engine/widgets/SpriteWidget.h"
#include "ui/widgets/WTKExtension.h"

namespace RewardLook {

std::optional<std::string_view> SpriteName(ProductItemType type) {
    switch (type) {
        case ProductItemType::coin: return "SkillCoin";
        case ProductItemType::bomb: return "SkillBomb";
        case ProductItemType::missile: return "SkillLevelup";
        default: return std::nullopt;
    }
}

void DrawSprite(engine::widgets::SpriteWidget* sprite, ProductItemType type) {
    if (!sprite)
        return;
    if (auto name = SpriteName(type))
        Tavik::WTKExtension::ChangeSprite(*sprite, *name, false);
}

// The sign is part of the format: 50 reads "+50".
std::string PlusAmount(int amount) {
    return engine::Format("+{0}", amount);
}

}  // namespace RewardLook
