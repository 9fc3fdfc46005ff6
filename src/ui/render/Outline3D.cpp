/*
 * Records a command list that draws the listed renderers into a temporary texture and lays that
 * over a camera's picture. The static operations act on the component that Enabled put in
 * `current`; they change `listed` and set `dirty`, and Rebuild turns that into a Build. Enabled
 * and OnValidate build directly, whatever `dirty` says. Build hangs the list on the camera and
 * ReleaseAll takes it off, with `attachedTo` remembering which camera holds it.
 */
#include "ui/render/Outline3D.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Properties.h"
#include "ui/render/MaterialField.h"

namespace Tavik {

namespace gfx = engine::gfx;

namespace {
constexpr const char* kListName = "Outline3D Render";
constexpr const char* kTextureName = "_OutlineTexture";

}  // namespace

void Outline3D::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("visualizeRenderTarget", visualizeRenderTarget)("targetCamera", targetCamera);
    MaterialField::Describe(fields, "effectMaterial", effectPath, effect);
    MaterialField::Describe(fields, "meshMaterial", meshPath, mesh);
}

// Leaves `dirty` alone, so a new material enters the drawing only at the next Build, for instance
// through a forced Rebuild of the enabled component.
void Outline3D::setEffectMaterial(std::shared_ptr<gfx::Material> material) {
    effectPath.clear();
    effect = std::move(material);
}

void Outline3D::setMeshMaterial(std::shared_ptr<gfx::Material> material) {
    meshPath.clear();
    mesh = std::move(material);
}

std::shared_ptr<gfx::Material> Outline3D::effectMaterial() const {
    return MaterialField::Load(effectPath, effect);
}

std::shared_ptr<gfx::Material> Outline3D::meshMaterial() const {
    return MaterialField::Load(meshPath, mesh);
}

// The raw pointers are meant for use at once, since they do not follow a renderer that is
// destroyed later. Dead entries are only skipped here; Build removes them.
std::vector<engine::Renderer*> Outline3D::targets() const {
    std::vector<engine::Renderer*> alive;
    for (const auto& r : listed)
        if (engine::Renderer* renderer = r.TryGet())
            alive.push_back(renderer);
    return alive;
}

bool Outline3D::AddRenderer(engine::Renderer& renderer) {
    Outline3D* self = instance();
    if (self == nullptr)
        return false;
    // Compared by identity, as a renderer listed twice would be drawn twice.
    if (std::any_of(self->listed.begin(), self->listed.end(), [&](const auto& r) { return r == &renderer; }))
        return false;
    self->listed.emplace_back(&renderer);
    self->dirty = true;
    return true;
}

bool Outline3D::RemoveRenderer(engine::Renderer& renderer) {
    Outline3D* self = instance();
    if (self == nullptr)
        return false;
    auto it = std::find_if(self->listed.begin(), self->listed.end(), [&](const auto& r) { return r == &renderer; });
    if (it == self->listed.end())
        return false;
    self->listed.erase(it);
    self->dirty = true;
    return true;
}

bool Outline3D::ClearAll() {
    Outline3D* self = instance();
    if (self == nullptr || self->listed.empty())
        return false;
    self->listed.clear();
    self->dirty = true;
    return true;
}

// True means that Build ran, not that anything will show: without a camera or one of the materials
// it records no drawing.
bool Outline3D::Rebuild(bool force) {
    Outline3D* self = instance();
    if (self == nullptr || (!self->dirty && !force))
        return false;
    self->dirty = false;
    self->Build();
    return true;
}

void Outline3D::Created() {
    texture = gfx::PropertyToId(kTextureName);
}

void Outline3D::Started() {
    texture = gfx::PropertyToId(kTextureName);
}

void Outline3D::Enabled() {
    current = this;
    Build();
}

// Another component may have been enabled since and taken over `current`; its entry must stay.
void Outline3D::Disabled() {
    if (current == this)
        current = nullptr;
    ReleaseAll();
}

void Outline3D::OnValidate() {
    if (!targetCamera)
        targetCamera = object().GetComponent<engine::Camera>();
    // Released first because Build returns early without a camera, which would leave the old list
    // on the former one.
    ReleaseAll();
    Build();
}

void Outline3D::ReleaseAll() {
    if (engine::Camera* camera = attachedTo.TryGet(); camera != nullptr && commands)
        camera->RemoveCommandList(CameraEventTarget, commands);
    commands.reset();
    attachedTo = nullptr;
}

void Outline3D::Build() {
    engine::Camera* camera = targetCamera.TryGet();
    if (camera == nullptr)
        return;
    // A list already on the right camera is kept and refilled; a change of camera takes the old
    // one off and starts a new one.
    if (!commands || attachedTo != camera) {
        ReleaseAll();
        commands = std::make_shared<gfx::CommandList>(kListName);
        camera->AddCommandList(CameraEventTarget, commands);
        attachedTo = camera;
    }
    // Emptied before the check of the materials, so that a missing one leaves an attached list
    // that draws nothing instead of the previous drawing.
    commands->Clear();
    std::erase_if(listed, [](const engine::Ref<engine::Renderer>& r) { return !r; });  // destroyed since
    const std::shared_ptr<gfx::Material> drawWith = meshMaterial();
    const std::shared_ptr<gfx::Material> compose = effectMaterial();
    if (!drawWith || !compose)
        return;
    // A size of 0 takes the camera's pixel size as it is when the drawing runs.
    commands->GetTemporaryRT(texture, 0, 0, 24, engine::gfx::TextureFilter::Point);
    commands->SetRenderTarget(gfx::RenderTarget::Temporary(texture));
    commands->ClearRenderTarget(true, true, engine::Color::Black());
    for (engine::Renderer* renderer : targets())
        commands->DrawRenderer(*renderer, drawWith);
    commands->SetRenderTarget(gfx::RenderTarget::Camera());
    // Without a material the texture is copied as it is, which shows the silhouettes.
    commands->Blit(gfx::RenderTarget::Temporary(texture), gfx::RenderTarget::Camera(),
                   visualizeRenderTarget ? nullptr : compose);
    // Has to follow the blit, which still reads the texture.
    commands->ReleaseTemporaryRT(texture);
}

}  // namespace Tavik
