/*
 * Runs analytics, ads and the game service on their local back ends in one pass, with nobody there
 * to close an ad. InstallLocalServices puts the back ends in place first, then the controls are
 * initialised with options from ServiceKeys. Results are read from callbacks and from files in a
 * temporary folder.
 */
#include <vector>

#include "engine/content/Resources.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/analytics/FileAnalyticsSdk.h"
#include "platform/gameservice/LocalGameService.h"
#include "services/LocalServices.h"
#include "services/ServiceKeys.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdControl.h"
#include "services/analytics/AnalyticControl.h"
#include "services/social/SocialControl.h"

using namespace Tavik;

TEST_F(ServicesTest, TheLocalServicesServeAWholeRunWithoutAScreen) {
    engine::Resources::SetRoot(GORPY_CONTENT_DIR);
    TempFolder folder;
    const LocalServices services = InstallLocalServices(engine, folder.path());
    const ServiceKeys& keys = ServiceKeys::instance();
    ASSERT_EQ(keys.analyticsApiKey.size(), 20u);

    AnalyticControl::Init(keys.analyticsOptions());
    AnalyticControl::TrackBuy("coin", 5);
    EXPECT_EQ(platform::ReadFile(folder / "analytics.jsonl").value_or(""),
              "{\"event\": \"BUY\", \"params\": {\"cid\": \"coin\", \"amount\": \"5\"}}\n");

    std::vector<bool> results;
    auto record = engine::Callback<bool>([&](bool ok) { results.push_back(ok); });
    AdControl::instance().Init(keys.adOptions(), false, true, true);
    Run(1.0);
    AdControl::instance().ShowInterstitial(record, 5);
    AdControl::instance().ShowRewardVideo(record, 5);
    // Both ads were requested back to back and no test code closes their cards. Six seconds must
    // cover showing and closing the two, and the interstitial and the video each add one true.
    Run(6.0);
    EXPECT_EQ(results, (std::vector<bool>{true, true})) << "unattended cards close by themselves";

    SocialControl::instance().Check(record);
    Run(1.0);
    EXPECT_EQ(results.back(), true);
    SocialControl::instance().SetScore("best", 1500, record);
    Run(0.1);
    EXPECT_EQ(results.back(), true);
    EXPECT_TRUE(std::filesystem::exists(services.gameService->file()));
}
