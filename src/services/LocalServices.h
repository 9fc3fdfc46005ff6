#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}
namespace platform::ads {
class LocalAdNetwork;
}
namespace platform::analytics {
class FileAnalyticsSdk;
}
namespace platform::gameservice {
class LocalGameService;
}

namespace Tavik {

/// The device's services as this platform has them: the local ad network, the analytics file, the
/// second analytics service and the attribution service, the local game service, haptics, the
/// accelerometer and notifications. Where the program draws, the ad cards and the game service's
/// screens are views for the player to close; without drawing, they answer by themselves.
struct LocalServices {
    std::shared_ptr<platform::ads::LocalAdNetwork> ads;
    std::shared_ptr<platform::analytics::FileAnalyticsSdk> analytics;
    std::shared_ptr<platform::gameservice::LocalGameService> gameService;
};

/// Installs them, keeps their files in `dataFolder` (which also becomes the persistent folder of
/// the file providers) and has `engine` drive them and the main-thread queue every frame.
LocalServices InstallLocalServices(engine::Engine& engine, const std::filesystem::path& dataFolder);

}  // namespace Tavik
