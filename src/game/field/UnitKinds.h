#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/field/FlashLook.h"
#include "game/field/VUnit.h"

namespace engine {
class Object;
}

/// A ball of one of seven grades. Its removal flashes its renderers toward the flash colour; its
/// eyes follow the aim.
class UnitBall : public VUnit {
public:
    FlashLook::Renderers meshRenderers;
    float lookAngleAdd = 90;
    std::vector<engine::Ref<engine::Object>> sprEyes;

    void Describe(engine::Fields& fields) override;

    /// Flashes for `tweenFlashDuration`, then recycles; at once without renderers.
    void Release(engine::Callback<> onComplete = {}) override;
    /// Stops a running flash (so it never recycles a second time) and puts the look back.
    void Release_(engine::Callback<> onComplete) override;

protected:
    void Created() override;
    void Frame() override;

private:
    FlashLook flash;
    glm::vec3 lookDir{0};
    float lookAngle = 0;
};

/// The pieces drawn as plain sprites: bombs, coins, keys, stones and minions. Their removal puts
/// the flash shader on their renderers and flashes them.
class UnitSprite : public VUnit {
public:
    /// The shader the removal flash puts on the renderers' materials.
    std::string shaderSpriteFlash = "SpriteEffect";
    FlashLook::Renderers spriteRenderers;

    void Describe(engine::Fields& fields) override;

    void Release(engine::Callback<> onComplete = {}) override;
    void Release_(engine::Callback<> onComplete) override;

protected:
    void Created() override;

private:
    FlashLook flash;
};

class UnitBomb : public UnitSprite {};
class UnitCoin : public UnitSprite {};
class UnitKey : public UnitSprite {};
class UnitStone : public UnitSprite {};

/// A minion: a sprite piece with an idle clip and eyes that follow the aim while its inner eyes
/// stay upright. Its own removal flashes; it does not play its death clip.
class UnitMinion : public UnitSprite {
public:
    static constexpr std::string_view ANIM_IDLE = "LAni_minion_idle";
    static constexpr std::string_view ANIM_DEAD = "LAni_minion_die";

    float lookAngleAdd = 90;
    std::vector<engine::Ref<engine::Object>> sprEyes;
    std::vector<engine::Ref<engine::Object>> sprInnerEyes;

    void Describe(engine::Fields& fields) override;
    std::string_view animNameIdle() const override { return ANIM_IDLE; }
    std::string_view animNameDead() const override { return ANIM_DEAD; }

protected:
    void Frame() override;

private:
    glm::vec3 lookDir{0};
    float lookAngle = 0;
};

/// The bomb item shot from the wheel; recycled at once when released.
class UnitShootBomb : public VUnit {};

/// The missile item shot from the wheel; its whole body turns toward its target while it can
/// collide.
class UnitShootMissile : public VUnit {
public:
    float lookAngleAdd = -90;

    void Describe(engine::Fields& fields) override;

protected:
    void Frame() override;

private:
    glm::vec3 lookDir{0};
    float lookAngle = 0;
};
