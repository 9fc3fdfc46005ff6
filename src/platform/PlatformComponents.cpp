/*
 * Registers the platform's component types under fixed names. OverlayView is not among them, as
 * its pure virtual methods keep it from being instantiated.
 */
#include "platform/PlatformComponents.h"

#include "engine/core/ComponentTypes.h"
#include "platform/OverlayView.h"
#include "platform/ads/AdCardView.h"
#include "platform/gameservice/ServiceScreenView.h"

namespace platform {

void RegisterPlatformComponents(engine::ComponentTypes& types) {
    types.Add<OverlayRow>("OverlayRow");
    types.Add<ads::AdCardView>("AdCardView");
    types.Add<gameservice::ServiceScreenView>("ServiceScreenView");
}

}  // namespace platform
