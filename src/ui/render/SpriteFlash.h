#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine::gfx {
class Material;
}

namespace Tavik {

/// Flashes the sprite renderer on its object: `Flash` turns the sprite fully to `color` and fades
/// that back out over `duration` seconds of game time. The renderer gets a material of its own,
/// so flashing one sprite leaves the others that share its material alone; that material's
/// shader must read "_FlashColor" and "_FlashAmount".
class SpriteFlash : public engine::Component {
public:
    engine::Color color = engine::Color::White();
    float duration = 0.2f;

    void Describe(engine::Fields& fields) override;

    /// Starts the flash, or starts it over when one is running.
    void Flash();
    bool isFlashing() const { return task.IsRunning(); }
    /// The renderer's own material that the flash drives.
    const std::shared_ptr<engine::gfx::Material>& material() const { return mat; }

protected:
    void Created() override;
    void Started() override;

private:
    static engine::Routine Fade(engine::Ref<SpriteFlash> self);

    std::shared_ptr<engine::gfx::Material> mat;
    engine::RoutineHandle task;
};

}  // namespace Tavik
