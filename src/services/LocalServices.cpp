/*
 * Builds the platform services, installs each one behind its platform interface and hands the ad
 * network, the analytics and the game service back to the caller. The persistent folder and the
 * main-thread queue are set up first, then each service is created, attached to the engine where
 * it takes part in the frame, and installed. Views are connected after that, because they need the
 * finished service objects.
 */
#include "services/LocalServices.h"

#include "engine/graphics/Graphics.h"
#include "platform/ads/AdCardView.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/analytics/FileAnalyticsSdk.h"
#include "platform/analytics/LocalCollectionSdk.h"
#include "platform/device/Accelerometer.h"
#include "platform/device/Haptics.h"
#include "platform/device/MainThreadQueue.h"
#include "platform/device/Notifications.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/gameservice/ServiceScreenView.h"
#include "services/providers/AssetFolders.h"

namespace Tavik {

LocalServices InstallLocalServices(engine::Engine& engine, const std::filesystem::path& dataFolder) {
    AssetFolders::SetPersistentDataPath(dataFolder);
    platform::MainThreadQueue::Shared().Attach(engine);

    LocalServices services;
    // The same shared pointer is installed and returned, so a caller that changes `services.ads`
    // works on the very object the rest of the program reaches through AdNetwork. The analytics
    // and the game service below follow the same pattern.
    services.ads = std::make_shared<platform::ads::LocalAdNetwork>();
    services.ads->Attach(engine);
    platform::ads::AdNetwork::Install(services.ads);

    services.analytics = std::make_shared<platform::analytics::FileAnalyticsSdk>(dataFolder);
    platform::analytics::AnalyticsSdk::Install(services.analytics);
    platform::analytics::CollectionSdk::Install(std::make_shared<platform::analytics::LocalCollectionSdk>());
    platform::analytics::AttributionSdk::Install(std::make_shared<platform::analytics::LocalAttributionSdk>());

    services.gameService = std::make_shared<platform::gameservice::LocalGameService>(dataFolder);
    services.gameService->Attach(engine);
    platform::gameservice::GameService::Install(services.gameService);

    // With a screen the cards and screens are drawn for the player to close; without one they
    // answer by themselves.
    if (engine::gfx::Graphics::exists()) {
        // Whether graphics exist is asked once, here, so they must be up before this function runs
        // for the views to be connected. Both pointers were filled above and can be dereferenced.
        platform::ads::AdCardView::Connect(*services.ads);
        platform::gameservice::ServiceScreenView::Connect(*services.gameService);
    }

    platform::Haptics::Install(std::make_shared<platform::DeviceHaptics>());
    platform::Accelerometer::Install(std::make_shared<platform::DeviceAccelerometer>());
    platform::NotificationPlugin::Install(std::make_shared<platform::LoggedNotifications>());
    return services;
}

}  // namespace Tavik
