/*
 * Ties each services component type to the text name under which the engine's type registry knows
 * it, platform video player included.
 */
#include "services/ServicesComponents.h"

#include "platform/video/VideoPlayer.h"
#include "services/achievements/AchieveControl.h"
#include "services/ads/AdControl.h"
#include "services/device/LocalNotificationControl.h"
#include "services/device/RateControl.h"
#include "services/device/ShakeDetector.h"
#include "services/diagnostics/DebugControl.h"
#include "services/diagnostics/ScreenShotMaker.h"
#include "services/http/Request.h"
#include "services/http/RequestManager.h"
#include "services/social/SocialControl.h"
#include "services/time/NTPService.h"

namespace Tavik {

// The strings are the link between content and code: renaming a class leaves content working as
// long as its string stays, while changing a string breaks content that uses the old name.
void RegisterServicesComponents(engine::ComponentTypes& types) {
    types.Add<AdControl>("AdControl");
    types.Add<SocialControl>("SocialControl");
    // The name carries no namespace, so it must not clash with that of another registered
    // component.
    types.Add<Achievement::AchieveControl>("AchieveControl");
    types.Add<ShakeDetector>("ShakeDetector");
    types.Add<LocalNotificationControl>("LocalNotificationControl");
    types.Add<RateControl>("RateControl");
    types.Add<Request>("Request");
    types.Add<RequestManager>("RequestManager");
    types.Add<NTPService>("NTPService");
    types.Add<DebugControl>("DebugControl");
    types.Add<ScreenShotMaker>("ScreenShotMaker");
    types.Add<platform::video::VideoPlayer>("VideoPlayer");
}

}  // namespace Tavik
