// Where the program draws, the local services hand their cards and screens to the player.
#include <vector>

#include "platform/OverlayDrawing.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"
#include "platform/ads/AdCardView.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/gameservice/ServiceScreenView.h"
#include "services/LocalServices.h"
#include "services/ServiceKeys.h"
#include "services/ads/AdControl.h"
#include "services/social/SocialControl.h"
#include "storage/StorageFixture.h"

using namespace Tavik;

namespace {
class LocalServicesViewTest : public OverlayDrawTest {};
}  // namespace

TEST_F(LocalServicesViewTest, WithAScreenTheLocalServicesWaitForThePlayer) {
    // The network check reads this variable, so it is set before the services are installed and
    // used.
    setenv("GORPY_ONLINE", "1", 1);
    UseTestCipher();
    platform::Prefs prefs;
    // A pointer to a local object is installed, so it has to be replaced by null before this
    // function returns.
    platform::Prefs::Install(&prefs);
    TempFolder folder;
    const LocalServices services = InstallLocalServices(*engine, folder.path());

    std::vector<bool> results;
    auto record = engine::Callback<bool>([&](bool ok) { results.push_back(ok); });
    AdControl::instance().Init(ServiceKeys::instance().adOptions(), false, true, true);
    Run(1.0);
    AdControl::instance().ShowInterstitial(record, 5);
    // Runs well past the moment the card appears, so an answer given without the player would
    // already be in `results`.
    Run(6.0);
    EXPECT_TRUE(results.empty()) << "the card stays until the player closes it";
    EXPECT_TRUE(engine::FindObjectOfType<platform::ads::AdCardView>());
    // Back closes the card, and closing it is what delivers the result to the callback.
    Back();
    Run(0.1);
    EXPECT_EQ(results, std::vector<bool>{true});

    SocialControl::instance().ShowLeaderboard(record);
    Run(1.0);
    EXPECT_EQ(results.back(), true);
    using platform::gameservice::ServiceScreen;
    std::vector<ServiceScreen::Kind> shown;
    for (const auto* view : engine::FindObjectsOfType<platform::gameservice::ServiceScreenView>())
        shown.push_back(view->screen()->kind());
    // Vectors compare element by element, so the order in which the views are found matters as
    // well as their kinds.
    EXPECT_EQ(shown, (std::vector{ServiceScreen::Kind::SignedIn, ServiceScreen::Kind::Leaderboards}))
        << "the sign-in the leaderboard needed, then the leaderboard";
    platform::Prefs::Install(nullptr);
}
