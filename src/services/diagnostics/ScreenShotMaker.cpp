#include "services/diagnostics/ScreenShotMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"

namespace Tavik {
namespace {

using engine::gfx::Image;

// The source read at (u, v), both 0 to 1 from the picture's first pixel, between pixel centres.
void Sample(const Image& source, double u, double v, std::uint8_t out[4]) {
    const double fx = std::clamp(u * source.width() - 0.5, 0.0, source.width() - 1.0);
    const double fy = std::clamp(v * source.height() - 0.5, 0.0, source.height() - 1.0);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, source.width() - 1), y1 = std::min(y0 + 1, source.height() - 1);
    const double tx = fx - x0, ty = fy - y0;
    for (int c = 0; c < 4; ++c) {
        const double top = source.at(x0, y0)[c] * (1 - tx) + source.at(x1, y0)[c] * tx;
        const double bottom = source.at(x0, y1)[c] * (1 - tx) + source.at(x1, y1)[c] * tx;
        out[c] = static_cast<std::uint8_t>(std::lround(top * (1 - ty) + bottom * ty));
    }
}

// Rows of an image run from the top; placement rectangles count y from the bottom.
int TopRow(int imageHeight, int y, int height) {
    return imageHeight - y - height;
}

}  // namespace

void ScreenShotMaker::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("cameras", cameras)("size", size)("crop", crop)("merge", merge);
}

void ScreenShotMaker::Created() {
    last = this;
}

void ScreenShotMaker::Destroyed() {
    Clear();
}

void ScreenShotMaker::TakeScreenShot(ShotCallback callback) {
    StartRoutine(ShootAtEndOfFrame(std::move(callback)));
}

void ScreenShotMaker::TakeScreenShot() {
    TakeScreenShot({});
}

engine::Routine ScreenShotMaker::ShootAtEndOfFrame(ShotCallback callback) {
    co_await engine::EndOfFrame();
    Clear();
    lastScreenShot = TakeCroppedScreenShot(engine::Screen::width(), engine::Screen::height());
    callback(lastScreenShot);
}

ScreenShotMaker::Shot ScreenShotMaker::TakeCroppedScreenShot(int width, int height) {
    const int shotHeight = static_cast<int>(std::lround(static_cast<double>(height) / width * size));
    return TakeCroppedScreenShot(size, shotHeight, crop);
}

ScreenShotMaker::Shot ScreenShotMaker::TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) {
    auto shot = std::make_shared<Image>(CaptureFrame(width, height));
    if (!option.IsWhole())
        shot = std::make_shared<Image>(CropImage(*shot, option));
    if (overlay)
        MergeOverlay(*shot, merge);
    return shot;
}

Image ScreenShotMaker::CaptureFrame(int width, int height) {
    auto& graphics = engine::gfx::Graphics::current();
    auto target = engine::gfx::RenderTexture::Create(width, height);
    for (const auto& ref : cameras) {
        engine::Camera* camera = ref.TryGet();
        if (!camera)
            continue;
        auto own = camera->targetTexture;
        camera->targetTexture = target;
        engine::gfx::View view = camera->view();
        for (engine::Renderer* renderer : engine::Renderer::all())
            if (view.Sees(renderer->object().layer()))
                renderer->Submit(graphics.batcher(), view);
        graphics.Render(view);
        camera->targetTexture = own;
    }
    Image frame = target->ReadPixels();
    for (std::size_t i = 3; i < frame.data().size(); i += 4)
        frame.data()[i] = 255;  // the shot is opaque
    return frame;
}

Image ScreenShotMaker::CropImage(const Image& source, const ScreenShotOption& option) {
    const auto rect = ScreenShotOptionExtension::Crop(option, source.width(), source.height());
    Image out(rect.width, rect.height);
    for (int row = 0; row < rect.height; ++row)
        std::copy_n(source.at(rect.x, rect.y + row), static_cast<std::size_t>(rect.width) * 4, out.at(0, row));
    return out;
}

Image ScreenShotMaker::ResizeImage(const Image& source, int width, int height) {
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Sample(source, static_cast<double>(x) / width, static_cast<double>(y) / height, out.at(x, y));
    return out;
}

void ScreenShotMaker::MergeOverlay(Image& source) {
    MergeOverlay(source, merge);
}

void ScreenShotMaker::MergeOverlay(Image& source, const ScreenShotOption& option) {
    if (!overlay || overlay->empty() || source.empty())
        return;
    const int iw = source.width();
    const int ih = static_cast<int>(std::floor(static_cast<double>(overlay->height()) / overlay->width() * iw));
    const auto rect = ScreenShotOptionExtension::Place(option, source.width(), source.height(), iw, ih);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const Image scaled = ResizeImage(*overlay, rect.width, rect.height);
    const int x0 = std::clamp(rect.x, 0, source.width() - rect.width);
    const int y0 = std::clamp(rect.y, 0, source.height() - rect.height);
    const int top = TopRow(source.height(), y0, rect.height);
    for (int row = 0; row < rect.height; ++row) {
        for (int x = 0; x < rect.width; ++x) {
            const std::uint8_t* over = scaled.at(x, row);
            std::uint8_t* under = source.at(x0 + x, top + row);
            const double a = over[3] / 255.0;
            for (int c = 0; c < 3; ++c)
                under[c] = static_cast<std::uint8_t>(std::lround(under[c] + (over[c] - under[c]) * a));
        }
    }
}

void ScreenShotMaker::Clear() {
    lastScreenShot.reset();
}

namespace TextureUtil {

ScreenShotMaker::Image ScaleTexture(const ScreenShotMaker::Image& source, int targetWidth, int targetHeight) {
    return ScreenShotMaker::ResizeImage(source, targetWidth, targetHeight);
}

std::shared_ptr<engine::gfx::Material> ChangeColorIntoGray(engine::Object& target) {
    std::vector<engine::Renderer*> renderers;
    target.GetComponentsInChildren(renderers, true);
    if (renderers.empty())
        return nullptr;
    auto first = renderers.front()->sharedMaterial();
    auto gray = first ? first->Clone() : engine::gfx::Material::Create("Sprite");
    gray->setName((first ? first->name() : std::string("Sprite")) + "_Clone");
    gray->setShader(engine::gfx::Shader::Find("TAVIK/MobileGrayscaleVert"));
    for (auto* renderer : renderers)
        renderer->setSharedMaterial(gray);
    return gray;
}

}  // namespace TextureUtil
}  // namespace Tavik
