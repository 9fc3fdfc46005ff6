#pragma once

namespace engine {

class ComponentTypes;

/// Lists the animation components under the names content uses ("Animation", "Animator",
/// "ParticleSystem", "ParticleRenderer") and tells the content layer how to check the clips and
/// controllers it names. The program calls it once at start-up with the other layers' lists.
void RegisterAnimationComponents(ComponentTypes& types);

}  // namespace engine
