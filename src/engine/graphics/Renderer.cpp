/*
 * Keeps the list of enabled renderers and settles which material each one draws with. A material
 * named by path is loaded on first request, and `material()` swaps it for a private copy.
 * `drawState` and `drawOrder` then pack the material, property block, sorting order and distance
 * for the batcher.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/View.h"

namespace engine {

namespace {
std::vector<Renderer*>& Live() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

void Renderer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sortingOrder", sortingOrder);
    fields.Field("material",
                 AssetSlot{"material", &pathOfMaterial, [this] {
                               // A newly named path must win over the material loaded or copied
                               // before it.
                               shared.reset();
                               own.reset();
                               // Checked against the library that will load it, which answers
                               // from memory for a material in use: copies of a template pass here.
                               if (pathOfMaterial.empty())
                                   return true;
                               if (gfx::Graphics::exists())
                                   return gfx::Graphics::current().materials().Exists(pathOfMaterial);
                               // Without graphics a temporary library over the default roots
                               // answers instead.
                               return gfx::MaterialLibrary(gfx::Graphics::DefaultContentRoots()).Exists(pathOfMaterial);
                           }});
}

const std::shared_ptr<gfx::Material>& Renderer::sharedMaterial() const {
    // With no graphics the result stays null and the path is kept, so a later call can still load
    // it.
    if (!shared && !pathOfMaterial.empty() && gfx::Graphics::exists())
        shared = gfx::Graphics::current().materials().Find(pathOfMaterial);
    return shared;
}

void Renderer::setSharedMaterial(std::shared_ptr<gfx::Material> material) {
    shared = std::move(material);
    own.reset();
    // With the path left in place, setting a null material would load the named one again.
    pathOfMaterial.clear();
}

const std::shared_ptr<gfx::Material>& Renderer::material() {
    if (!own) {
        if (sharedMaterial())
            own = shared->Clone();
        else if (gfx::Graphics::exists())
            own = gfx::Graphics::current().defaultMaterial()->Clone();
        else
            own = gfx::Material::Create("Sprite");  // on a stand-in shader: nothing draws without a window
        // `drawState` reads the shared pointer, so the copy has to go there too to be drawn.
        shared = own;
    }
    return own;
}

// A renderer freed without being disabled (its whole engine going) must not stay listed.
Renderer::~Renderer() {
    Disabled();
}

const std::vector<Renderer*>& Renderer::all() {
    return Live();
}

void Renderer::Enabled() {
    Live().push_back(this);
}

void Renderer::Disabled() {
    auto& list = Live();
    // Erasing keeps the order of the others, and does nothing for a renderer not listed, so
    // running this again from the destructor is harmless.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Renderer::SubmitWith(gfx::Batcher& batcher, const gfx::View& view, const gfx::Material* material) {
    standIn = material;
    try {
        Submit(batcher, view);
    } catch (...) {
        standIn = nullptr;
        throw;
    }
    standIn = nullptr;
}

gfx::DrawState Renderer::drawState() const {
    gfx::DrawState state;
    state.material = standIn != nullptr ? standIn : sharedMaterial().get();
    // This points into the renderer, so the state must not outlive it.
    state.properties = properties.empty() ? nullptr : &properties;
    return state;
}

gfx::DrawOrder Renderer::drawOrder(const gfx::View& view) const {
    gfx::DrawOrder order;
    order.order = sortingOrder;
    // Only depth along the view counts: with forward (0, 0, 1), an object offset by (3, 0, 15)
    // from the camera is at distance 15.
    order.distance = glm::dot(object().position() - view.position(), view.forward());
    return order;
}

}  // namespace engine
