#include "engine/graphics/MeshRenderer.h"

#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/View.h"
#include "engine/physics/Collider.h"

namespace engine {

void MeshFilter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Field("mesh", AssetSlot{"mesh", &builtinName, [this] {
                                       if (builtinName.empty()) {
                                           shared.reset();
                                           return true;
                                       }
                                       auto type = gfx::PrimitiveFromName(builtinName);
                                       if (!type)
                                           return false;
                                       shared = gfx::BuiltinMesh(*type);
                                       return true;
                                   }});
}

void MeshFilter::setSharedMesh(std::shared_ptr<const gfx::Mesh> mesh) {
    shared = std::move(mesh);
    builtinName.clear();
    if (shared)
        for (int i = 0; i <= static_cast<int>(gfx::PrimitiveType::Quad); ++i)
            if (gfx::BuiltinMesh(static_cast<gfx::PrimitiveType>(i)) == shared)
                builtinName = std::string(gfx::PrimitiveName(static_cast<gfx::PrimitiveType>(i)));
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("cullBackFaces", cullBackFaces);
}

const gfx::Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = object().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

void MeshRenderer::GetBounds(glm::vec3& min, glm::vec3& max) const {
    const gfx::Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->vertices.empty()) {
        min = max = glm::vec3(0);
        return;
    }
    const glm::mat4& m = object().localToWorld();
    min = glm::vec3(std::numeric_limits<float>::max());
    max = glm::vec3(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : mesh->vertices) {
        const glm::vec3 p = glm::vec3(m * glm::vec4(v, 1));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

void MeshRenderer::Submit(gfx::Batcher& batcher, const gfx::View& view) {
    const gfx::Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->triangles.empty())
        return;
    if (auto problem = mesh->Problem()) {
        if (warnedAbout != mesh)
            Log::Warning("{}: the mesh '{}' cannot be drawn: {}", object().Path(), mesh->name, *problem);
        warnedAbout = mesh;
        return;
    }
    const glm::mat4& m = object().localToWorld();
    world.resize(mesh->vertices.size());
    for (std::size_t i = 0; i < world.size(); ++i)
        world[i] = glm::vec3(m * glm::vec4(mesh->vertices[i], 1));

    kept.clear();
    const auto& tri = mesh->triangles;
    if (cullBackFaces) {
        // A mirroring transform turns every triangle inside out.
        const float turn = glm::determinant(glm::mat3(m)) < 0 ? -1.0f : 1.0f;
        const glm::vec3 towardOrthographic = -view.forward();
        const glm::vec3 eye = view.position();
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            const glm::vec3& a = world[tri[i]];
            const glm::vec3 normal = glm::cross(world[tri[i + 1]] - a, world[tri[i + 2]] - a) * turn;
            const glm::vec3 toward = view.orthographic ? towardOrthographic : eye - a;
            if (glm::dot(normal, toward) > 0)
                kept.insert(kept.end(), {tri[i], tri[i + 1], tri[i + 2]});
        }
    } else {
        kept.assign(tri.begin(), tri.end());
    }
    if (kept.empty())
        return;

    gfx::TriangleRun run = batcher.AddTriangles(drawState(), drawOrder(view), static_cast<int>(world.size()),
                                                static_cast<int>(kept.size()));
    if (!run.vertices)
        return;
    const std::uint32_t white = gfx::PackPremultiplied(Color::White());
    for (std::size_t i = 0; i < world.size(); ++i) {
        gfx::Vertex& v = run.vertices[i];
        v.position = world[i];
        v.uv = mesh->uv.empty() ? glm::vec2(0) : mesh->uv[i];
        v.color = mesh->colors.empty() ? white : gfx::PackPremultiplied(mesh->colors[i]);
    }
    std::copy(kept.begin(), kept.end(), run.indices);
}

Object& CreatePrimitive(gfx::PrimitiveType type) {
    Object& o = Engine::Get().activeScene().CreateObject(std::string(gfx::PrimitiveName(type)));
    o.AddComponent<MeshFilter>().setSharedMesh(gfx::BuiltinMesh(type));
    o.AddComponent<MeshRenderer>();
    switch (type) {
        case gfx::PrimitiveType::Sphere: o.AddComponent<SphereCollider>(); break;
        case gfx::PrimitiveType::Capsule:
        case gfx::PrimitiveType::Cylinder:
            o.AddComponent<BoxCollider>([](BoxCollider& c) { c.setSize({1, 2, 1}); });
            break;
        case gfx::PrimitiveType::Cube: o.AddComponent<BoxCollider>(); break;
        case gfx::PrimitiveType::Plane:
            o.AddComponent<BoxCollider>([](BoxCollider& c) { c.setSize({10, 0.01f, 10}); });
            break;
        case gfx::PrimitiveType::Quad: o.AddComponent<BoxCollider>([](BoxCollider& c) { c.setSize({1, 1, 0}); }); break;
    }
    return o;
}

}  // namespace engine
