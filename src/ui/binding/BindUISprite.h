#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/binding/DataSetter.h"

namespace engine::widgets {
class SpriteWidget;
}

namespace Tavik {

/// Shows a sprite named after a value: the value itself, or `format` with it as {0} (a format
/// beginning with "@" being a localization key). With `isNumeric` the value is read as a whole
/// number first, so number formats apply ("icon_{0:00}" turns 7 into "icon_07"). A name the atlas
/// lacks leaves the sprite as it was.
class BindUISprite : public DataSetterOf<std::string> {
public:
    engine::Ref<engine::widgets::SpriteWidget> uiSprite;
    bool isNumeric = true;
    std::string format;
    bool pixelPerfect = false;

    void Describe(engine::Fields& fields) override;

    /// The name last asked for (also when the atlas lacked it).
    const std::string& spriteName() const { return name; }

    /// The sprite name for a value. With `isNumeric` a value that is no whole number throws
    /// `std::invalid_argument`.
    std::string GetSpriteName(std::string_view id, std::string_view format) const;
    std::string GetSpriteName(int id, std::string_view format) const;

protected:
    void OnValueChanged(std::string value) override;

private:
    std::string name;
};

}  // namespace Tavik
