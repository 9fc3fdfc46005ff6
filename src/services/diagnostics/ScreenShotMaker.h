#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"
#include "services/diagnostics/ScreenShotOption.h"

namespace engine {
class Camera;
namespace gfx {
class Material;
}
}  // namespace engine

namespace Tavik {

/// Makes small screenshots for reports: renders chosen cameras into a picture `size` pixels
/// wide (the height follows the screen's aspect), crops it and may lay an overlay over it. The
/// last shot stays with the maker until `Clear` or the maker's end. Shots need a window: the
/// cameras draw through the graphics of the running program.
class ScreenShotMaker : public engine::Component {
public:
    using Image = engine::gfx::Image;
    using Shot = std::shared_ptr<Image>;
    using ShotCallback = engine::Callback<const Shot&>;

    /// The maker created last, or null.
    static ScreenShotMaker* instance() { return last.TryGet(); }

    std::vector<engine::Ref<engine::Camera>> cameras;
    int size = 320;
    ScreenShotOption crop;
    /// Laid over every shot when set (straight alpha).
    std::shared_ptr<Image> overlay;
    ScreenShotOption merge;
    Shot lastScreenShot;

    void Describe(engine::Fields& fields) override;

    bool isEnabled() const { return !cameras.empty(); }
    /// At the end of this frame, a shot of the screen's size, kept as `lastScreenShot` and given
    /// to the callback.
    void TakeScreenShot(ShotCallback callback);
    void TakeScreenShot();
    /// A shot `size` wide for a screen of width x height, with the crop.
    Shot TakeCroppedScreenShot(int width, int height);
    Shot TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option);
    /// Every camera in order drawn into a width x height target, read back opaque.
    Image CaptureFrame(int width, int height);
    static Image CropImage(const Image& source, const ScreenShotOption& option);
    /// Pixel (x, y) is the source sampled bilinearly at (x / width, y / height).
    static Image ResizeImage(const Image& source, int width, int height);
    void MergeOverlay(Image& source);
    /// Lays the overlay, scaled to the source's width and placed by `option`, over the source by
    /// its alpha.
    void MergeOverlay(Image& source, const ScreenShotOption& option);
    void Clear();

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Routine ShootAtEndOfFrame(ShotCallback callback);
    static inline engine::Ref<ScreenShotMaker> last;
};

/// Picture helpers: a bilinear scaler and a switch to a grey look.
namespace TextureUtil {
ScreenShotMaker::Image ScaleTexture(const ScreenShotMaker::Image& source, int targetWidth, int targetHeight);
/// Gives every renderer of the object and its children one shared copy of the first renderer's
/// material, named after it with "_Clone", on the "TAVIK/MobileGrayscaleVert" shader; none
/// without renderers.
std::shared_ptr<engine::gfx::Material> ChangeColorIntoGray(engine::Object& target);
}  // namespace TextureUtil

}  // namespace Tavik
