#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the sound and vibration triggers for content.
void RegisterAudioComponents(engine::ComponentTypes& types);

}  // namespace Tavik
