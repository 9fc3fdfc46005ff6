#pragma once

#include <memory>

namespace engine {

class Engine;

/// Base of everything whose life others may watch: scene objects, components, and plain objects
/// that own callbacks. Handles (`Ref`) and callbacks hold only its life token, so they learn of its
/// end without keeping it alive.
class Tracked {
public:
    Tracked() : life(std::make_shared<Life>()) {}
    Tracked(const Tracked&) : life(std::make_shared<Life>()) {}  // a copy is a new life
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { life->alive = false; }

    /// False once the engine has destroyed this object, even while memory still holds it.
    bool IsAlive() const { return life->alive; }

    struct Life {
        bool alive = true;
    };
    /// The token that handles keep; it outlives the object.
    const std::shared_ptr<Life>& lifeToken() const { return life; }

protected:
    friend class Engine;
    /// Ends the life: every handle and callback owned by this object goes dead at once.
    void Kill() { life->alive = false; }

private:
    std::shared_ptr<Life> life;
};

}  // namespace engine
