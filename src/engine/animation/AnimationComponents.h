#pragma once

namespace engine {

class ComponentTypes;

/// Lists the animation components under the names content uses: "Animation" and
/// "ParticleSystem". The program calls it once at start-up with the other layers' lists.
void ListAnimationComponents(ComponentTypes& types);

}  // namespace engine
