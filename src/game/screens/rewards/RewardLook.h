#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/ProductInfo.h"

namespace engine::widgets {
class SpriteWidget;
}

/// How the reward screens show a prize: the atlas picture of its kind and its amount text.
namespace RewardLook {
/// "SkillCoin", "SkillBomb" or "SkillLevelup" for coins, bombs and missiles; none for another kind.
std::optional<std::string_view> SpriteName(ProductItemType type);
/// Shows the picture of `type` on `sprite` without resizing it; another kind leaves it as it is.
void DrawSprite(engine::widgets::SpriteWidget* sprite, ProductItemType type);
/// "+{0}" with the amount: how a prize being given reads.
std::string PlusAmount(int amount);
}  // namespace RewardLook
