/*
 * Times two kinds of bare work on the steady clock and keeps one nanosecond sample per round.
 * SolverSteps hands its samples back to the caller, while BareLoop reduces its own to a median and
 * prints it through Report. SolverSteps only reads the live physics world and does all its
 * stepping in the copy.
 */
#include "Floors.h"

#include <chrono>
#include <cstdio>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "Report.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Batcher.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"
#include "engine/physics/World.h"
#include "engine/window/Window.h"

namespace Floors {

std::vector<std::int64_t> SolverSteps(int steps) {
    using namespace engine::physics;
    World& live = engine::PhysicsWorld::Get().solver();
    World copy;
    copy.setGravity(live.gravity());
    // Starting b at a visits each pair of layers once, a layer with itself included: three layers
    // would give six calls. This relies on the rule for (a, b) holding for (b, a) too.
    for (int a = 0; a < layerCount; ++a)
        for (int b = a; b < layerCount; ++b)
            copy.IgnoreLayerCollision(a, b, live.GetIgnoreLayerCollision(a, b));
    std::vector<Body*> pulled;
    for (engine::PhysicsBody* component : engine::FindObjectsOfType<engine::PhysicsBody>()) {
        const Body* from = component->native();
        if (!from || !from->simulated())
            continue;
        Body& to = copy.CreateBody(from->type(), from->position(), from->angle());
        to.setMass(from->mass());
        to.setDrag(from->drag());
        to.setAngularDrag(from->angularDrag());
        to.setGravityScale(from->gravityScale());
        to.setFixedRotation(from->fixedRotation());
        to.setVelocity(from->velocity());
        to.setAngularVelocity(from->angularVelocity());
        for (const auto& shape : from->shapes()) {
            Shape& s = shape->kind() == ShapeKind::Circle ? to.AddCircle(shape->radius(), shape->offset())
                                                          : to.AddBox(shape->size(), shape->offset());
            s.setTrigger(shape->isTrigger());
            s.setLayer(shape->layer());
            s.setEnabled(shape->enabled());
        }
        // Bodies of other types are copied but get no pull. The pointers lead into the local
        // world, so they must not outlive it.
        if (from->type() == BodyType::Dynamic)
            pulled.push_back(&to);
    }
    std::vector<std::int64_t> times;
    times.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        // The clock starts before the pull, so a sample covers the forces as well as the step.
        const auto start = std::chrono::steady_clock::now();
        for (Body* body : pulled) {
            const glm::vec2 p = body->position();
            // Normalizing a zero vector gives no usable direction, so a body at the centre is left
            // alone. One at (3, 4) is accelerated by (-6, -8).
            if (glm::length(p) > 0.01f)
                body->AddForce(-glm::normalize(p) * 10.0f, ForceMode::Acceleration);
        }
        copy.Step();
        times.push_back(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

int BareLoop(int frames) {
    using namespace engine::gfx;
    engine::Window window(engine::WindowSettings{.width = 540, .height = 960});
    Graphics graphics;
    const auto file = graphics.FindContent("atlases/game.png");
    if (!file) {
        std::fputs("gorpy-bench: no atlases/game.png in the content\n", stderr);
        return 1;
    }
    const std::shared_ptr<Texture> texture = Texture::Load(*file);
    View view;
    view.orthographicSize = 4.8f;
    view.cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    std::vector<engine::WindowEvent> events;
    std::vector<std::int64_t> times;
    // Closing the window ends the run early with fewer samples; with none at all the median is
    // printed as 0.
    for (int frame = 0; frame < frames && !window.quitRequested(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        events.clear();
        window.PollEvents(events);
        graphics.BeginFrame(window.drawableSize(), window.screenRect());
        // The orthographic size is half the view's height: 4.8 up and 2.7 across, so the quad
        // spans 5.4 by 9.6 units.
        const float h = view.orthographicSize, w = h * 540.0f / 960.0f;
        Vertex* v = graphics.batcher().Add(DrawState{.texture = texture.get()}, DrawOrder{}, 1);
        v[0] = {{-w, -h, 0}, {0, 0}};
        v[1] = {{w, -h, 0}, {1, 0}};
        v[2] = {{w, h, 0}, {1, 1}};
        v[3] = {{-w, h, 0}, {0, 1}};
        graphics.Render(view);
        window.Present();
        const auto end = std::chrono::steady_clock::now();
        // An absolute clock reading, from which the parent subtracts the moment of spawning. The
        // frame's end is already taken, so printing does not lengthen the sample.
        if (frame == 0)
            Report::Figure("first", Report::Now());
        times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
    }
    Report::Figure("frame_ns", Report::Median(times));
    Report::Figure("peak_kib", Report::PeakKib());
    return 0;
}

}  // namespace Floors
