/*
 * Runs a small scrolling game: each frame Step advances the clock, adds a circle when the scroll
 * distance to the next one is used up, moves the listed circles down and redraws them. A Circle
 * makes its cubes while it is first drawn and gives them up in Dispose, so Step calls Dispose
 * before it drops a circle from the list. The circles are linked in spawn order by weak `next`
 * pointers, through which Step finds the one after the player's.
 */
#include "game/prototype/ZZ.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/input/Input.h"
#include "foundation/math/MathUtil.h"
#include "game/prototype/PrimitiveHelper.h"
#include "ui/render/MaterialField.h"

namespace P3 {

namespace gfx = engine::gfx;
using Tavik::MathUtil::RandomPN;
using Tavik::MathUtil::RandomRange;
using Tavik::MathUtil::RandomRangeFloat;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// Circle ------------------------------------------------------------------------------------------

ZZ::Circle::~Circle() = default;

engine::Object& ZZ::Circle::box() {
    if (!centre)
        centre = &PrimitiveHelper::CreatePrimitive(gfx::PrimitiveType::Cube, false);
    return *centre;
}

engine::MeshRenderer* ZZ::Circle::boxRenderer() {
    if (!centreRenderer)
        centreRenderer = box().GetComponent<engine::MeshRenderer>();
    return centreRenderer.TryGet();
}

void ZZ::Circle::setBoxColor(std::shared_ptr<gfx::Material> material) {
    currentColor = material;
    if (engine::MeshRenderer* renderer = boxRenderer())
        renderer->setSharedMaterial(std::move(material));
}

void ZZ::Circle::DrawBox(bool isBlue) {
    engine::Object& cube = box();
    cube.setPosition(p);
    cube.setLocalScale({scale, scale, scale});
    const std::shared_ptr<gfx::Material>& wanted = colors[isBlue ? 1 : 0];
    // Compares the material handles, so the renderer is touched only when the colour changes. If
    // both are null, the cube keeps the material it was made with.
    if (wanted != currentColor)
        setBoxColor(wanted);
}

void ZZ::Circle::DrawCircle(float dt) {
    // The bars are made once from the current `num`, `l` and `scale`; later changes to these do
    // not rebuild or resize them.
    if (bars.empty()) {
        for (int i = 0; i < num; ++i) {
            engine::Object& bar = PrimitiveHelper::CreatePrimitive(gfx::PrimitiveType::Cube, false);
            bar.GetComponent<engine::MeshRenderer>()->setSharedMaterial(colors[0]);
            bar.setLocalScale({l * scale, scale, scale});
            bars.emplace_back(&bar);
        }
    }
    a += v * dt;
    for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
        // A bar whose object has gone keeps its slot, so the others stay at their angles.
        engine::Object* bar = bars[static_cast<std::size_t>(i)].TryGet();
        if (bar == nullptr)
            continue;
        // Spaces the bars evenly: with `num` 4, bar 1 stands a quarter turn after bar 0.
        const float angle = a + static_cast<float>(i) * 2 * kPi / static_cast<float>(num);
        bar->setPosition({p.x + std::cos(angle) * r, p.y + std::sin(angle) * r, p.z});
        // The extra 90 degrees lay a bar along the ring: at angle 0 it sits to the right of the
        // centre with its length running up and down.
        bar->setEulerAngles({0, 0, angle * 180 / kPi + 90});
    }
}

void ZZ::Circle::Dispose() {
    if (engine::Object* cube = centre.TryGet())
        engine::Destroy(*cube);
    centre = nullptr;
    centreRenderer = nullptr;
    currentColor.reset();
    for (auto& bar : bars)
        if (engine::Object* o = bar.TryGet())
            engine::Destroy(*o);
    bars.clear();
}

// The game ----------------------------------------------------------------------------------------

void ZZ::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("sy", sy)("deadline", deadline)("scale", scale)("speed", speed)("speedR", speedR)("midline", midline);
    fields("speedUpScale", speedUpScale)("cdMin", cdMin)("cdMax", cdMax)("esMin", esMin)("esMax", esMax);
    Tavik::MaterialField::Describe(fields, "colorR", redPath, red);
    Tavik::MaterialField::Describe(fields, "colorB", bluePath, blue);
}

std::shared_ptr<gfx::Material> ZZ::colorR() const {
    return Tavik::MaterialField::Load(redPath, red);
}

std::shared_ptr<gfx::Material> ZZ::colorB() const {
    return Tavik::MaterialField::Load(bluePath, blue);
}

void ZZ::setColors(std::shared_ptr<gfx::Material> r, std::shared_ptr<gfx::Material> b) {
    // The content paths go with the old materials, so no path is left naming a material other than
    // the one set here.
    redPath.clear();
    bluePath.clear();
    red = std::move(r);
    blue = std::move(b);
}

void ZZ::Started() {
    circles.clear();
    // With no distance left, the first Step adds a circle at once.
    circleAddDist = 0;
    lastCircle.reset();
    playerCircle.reset();
    if (engine::Input::Exists())
        engine::Input::Get().touchStart.Add(engine::Callback<const engine::Gesture&>(this, &ZZ::OnGesture_TouchStart));
}

void ZZ::OnGesture_TouchStart(const engine::Gesture&) {
    pressed = true;
}

void ZZ::SpawnCircle() {
    auto c = std::make_shared<Circle>();
    c->r = RandomRangeFloat(20, 30);
    // The centre starts one radius above `sy`, so the ring comes in with its lowest point at `sy`:
    // with 90 and a radius of 25, the centre is at 115.
    c->p = {RandomRangeFloat(-40, 40), sy + c->r, 0};
    c->num = RandomRange(1, 4);
    c->a = RandomRangeFloat(0, 2 * kPi);
    // Later circles turn faster, and each keeps the speed it was given: at difficulty 10 the range
    // is 0.2 to 0.5 before the RandomPN factor. The floor of 1 keeps circles added in the first
    // second from standing still.
    c->v = RandomRangeFloat(0.02f, 0.05f) * std::max(1.0f, difficulty) * static_cast<float>(RandomPN());
    c->l = RandomRangeFloat(esMin, esMax);
    c->colors = {colorR(), colorB()};
    c->scale = scale;
    if (lastCircle)
        lastCircle->next = c;
    if (!playerCircle)
        playerCircle = c;
    // Has to come before the push below, which moves `c` away.
    lastCircle = c;
    circles.push_back(std::move(c));
}

void ZZ::Frame() {
    Step(engine::Time::deltaTime());
}

void ZZ::Step(float dt) {
    if (isDead)
        return;
    elapsedTime += dt;
    difficulty = std::floor(elapsedTime);
    if (circleAddDist <= 0) {
        SpawnCircle();
        // Adds to the remainder instead of replacing it, so an overshoot carries over: at -0.5, a
        // draw of 40 leaves 39.5.
        circleAddDist += RandomRangeFloat(cdMin, cdMax);
    }
    // Difficulty is 0 in the first second, so nothing scrolls yet. With the default settings,
    // difficulty 10 gives 12 units a second, and 19.2 once the player's circle is below the
    // midline.
    float move = difficulty * 0.1f;
    if (playerCircle && playerCircle->p.y < midline)
        move += move * speedUpScale;
    move = move * dt * speed;
    circleAddDist -= move;
    score += move;
    if (playerCircle && playerCircle->p.y < deadline)
        isDead = true;

    const std::shared_ptr<Circle> afterPlayer = playerCircle ? playerCircle->next.lock() : nullptr;
    bool removed = false;
    bool playerListed = false;
    // The test comes before the decrement, so an empty list is skipped although the index is
    // unsigned.
    for (std::size_t i = circles.size(); i-- > 0;) {
        const std::shared_ptr<Circle> c = circles[i];
        // Noted before the circle can be removed, so that in the step which removes it the
        // player's circle is not moved a second time below.
        playerListed = playerListed || c == playerCircle;
        c->p.y -= move;
        // Removes a circle when the lowest point of its ring passes the dead line: at -99 with a
        // radius of 25, once the centre is under -74.
        if (c->p.y < deadline + c->r) {
            c->Dispose();
            // The slot is only emptied here and erased after the loop.
            circles[i].reset();
            removed = true;
        } else {
            c->DrawBox(c == playerCircle || (afterPlayer && c == afterPlayer));
            c->DrawCircle(dt * speedR);
        }
    }
    // The player's circle leaves the list before its centre reaches the dead line; it falls on
    // unseen, so that the run still ends.
    if (playerCircle && !playerListed)
        playerCircle->p.y -= move;
    if (removed)
        std::erase(circles, nullptr);
}

}  // namespace P3
