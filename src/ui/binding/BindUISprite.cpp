/*
 * Turns a bound value into a sprite name and changes the sprite when that name differs from the
 * last one.
 */
#include "ui/binding/BindUISprite.h"

#include "engine/core/Format.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/Parse.h"
#include "ui/localization/Localization2.h"
#include "ui/widgets/WTKExtension.h"

namespace Tavik {

void BindUISprite::Describe(engine::Fields& fields) {
    DataSetter::Describe(fields);
    fields("uiSprite", uiSprite)("isNumeric", isNumeric)("format", format)("pixelPerfect", pixelPerfect);
}

std::string BindUISprite::GetSpriteName(std::string_view id, std::string_view pattern) const {
    // Without a pattern the id is returned unparsed, even with isNumeric set.
    if (pattern.empty())
        return std::string(id);
    const std::string f = pattern.front() == '@' ? Localization2::Get(pattern) : std::string(pattern);
    if (isNumeric)
        return engine::Format(f, Parse::Int(id));
    return engine::Format(f, id);
}

std::string BindUISprite::GetSpriteName(int id, std::string_view pattern) const {
    // The number takes the text path: with isNumeric, 7 becomes "7" and is read back as 7 before
    // formatting.
    return GetSpriteName(std::to_string(id), pattern);
}

void BindUISprite::OnValueChanged(std::string value) {
    std::string next = GetSpriteName(value, format);
    if (next == name)
        return;
    // Stored before the sprite is looked up, so spriteName() reports the request even when no
    // sprite is set.
    name = std::move(next);
    if (engine::widgets::SpriteWidget* sprite = uiSprite.TryGet())
        WTKExtension::ChangeSprite(*sprite, name, pixelPerfect);
}

}  // namespace Tavik
