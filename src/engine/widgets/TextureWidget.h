#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/widgets/Widget.h"

namespace engine::gfx {
class Texture;
}

namespace engine::widgets {

/// A widget that shows a whole texture, or a render texture that something draws into: a
/// picture file of the content, named by its path ("art/photo.png"), or a texture set from code.
class TextureWidget : public Widget {
public:
    /// The part of the texture shown: x, y, width, height in texture coordinates (v up).
    glm::vec4 uvRect{0, 0, 1, 1};

    void Describe(Fields& fields) override;

    const std::shared_ptr<gfx::Texture>& texture() const { return picture; }
    /// Shows a texture (a render texture among them); null shows nothing.
    void setTexture(std::shared_ptr<gfx::Texture> texture);
    /// The content path the texture is loaded from; loaded when there is something to draw with.
    const std::string& texturePath() const { return path; }
    void setTexturePath(std::string path);

    /// Takes the texture's size in pixels (of the part shown).
    void MakePixelPerfect() override;

protected:
    void OnFill(WidgetGeometry& geometry) override;
    bool NeedsFill() override;

private:
    void Load();

    std::string path;
    std::string loadedPath;
    std::shared_ptr<gfx::Texture> picture;
    const gfx::Texture* drawnTexture = nullptr;
    glm::vec4 drawnUv{0};
};

}  // namespace engine::widgets
