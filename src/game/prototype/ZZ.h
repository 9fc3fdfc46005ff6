#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {
struct Gesture;
namespace gfx {
class Material;
}
}  // namespace engine

namespace P3 {

/// A prototype of a small game of its own, drawn with plain cubes: circles with turning bars come
/// in above the view and scroll down ever faster; the first circle is the player's, and the run
/// ends when its centre falls below the dead line. The score is the distance scrolled. The run
/// freezes at its end; a new run needs a new component.
class ZZ : public engine::Component {
public:
    /// One circle: a centre cube and `num` bars turning round it.
    class Circle {
    public:
        glm::vec3 p{0, 0, 0};
        float r = 0;
        int num = 1;
        /// The bars' angle, in radians.
        float a = 0;
        /// Radians a unit of scaled frame time.
        float v = 0;
        /// The bars' length, in cube edges.
        float l = 1;
        /// The circle added after this one.
        std::weak_ptr<Circle> next;
        std::array<std::shared_ptr<engine::gfx::Material>, 2> colors;
        /// The edge of the cubes.
        float scale = 1;
        std::vector<engine::Ref<engine::Object>> bars;

        ~Circle();

        /// The centre cube, made on first use.
        engine::Object& box();
        engine::MeshRenderer* boxRenderer();
        const std::shared_ptr<engine::gfx::Material>& boxColor() const { return currentColor; }
        void setBoxColor(std::shared_ptr<engine::gfx::Material> material);

        /// Places the centre cube and gives it the second colour when `isBlue`, else the first.
        void DrawBox(bool isBlue);
        /// Makes the bars on first use, turns them by `v` × `dt` and lays them round the circle.
        void DrawCircle(float dt);
        /// Destroys the cubes.
        void Dispose();

    private:
        engine::Ref<engine::Object> centre;
        engine::Ref<engine::MeshRenderer> centreRenderer;
        std::shared_ptr<engine::gfx::Material> currentColor;
    };

    float sy = 90;
    float deadline = -99;
    float scale = 3;
    float speed = 12;
    float speedR = 4;
    float midline = 0;
    float speedUpScale = 0.6f;
    float cdMin = 30;
    float cdMax = 50;
    float esMin = 5;
    float esMax = 10;

    void Describe(engine::Fields& fields) override;

    /// The circles' two colours (content names them by path): `colorR` normally, `colorB` for the
    /// player's circle and the one after it.
    std::shared_ptr<engine::gfx::Material> colorR() const;
    std::shared_ptr<engine::gfx::Material> colorB() const;
    void setColors(std::shared_ptr<engine::gfx::Material> red, std::shared_ptr<engine::gfx::Material> blue);

    void SpawnCircle();
    void IncrScore(float amount) { score += amount; }

    bool isDead = false;
    float elapsedTime = 0;
    /// The whole seconds played.
    float difficulty = 0;
    float score = 0;
    std::vector<std::shared_ptr<Circle>> circles;
    /// Scroll distance left until the next circle comes.
    float circleAddDist = 0;
    std::shared_ptr<Circle> lastCircle;
    std::shared_ptr<Circle> playerCircle;
    /// Set when a touch starts.
    bool pressed = false;

protected:
    void Started() override;
    void Frame() override;

private:
    void OnGesture_TouchStart(const engine::Gesture& gesture);
    /// The frame step, for `dt` seconds.
    void Step(float dt);

    std::string redPath;
    std::string bluePath;
    mutable std::shared_ptr<engine::gfx::Material> red;
    mutable std::shared_ptr<engine::gfx::Material> blue;
};

}  // namespace P3
