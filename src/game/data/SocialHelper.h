#pragma once

namespace Tavik {
class UINavigationController;
}

/// Opens the game service's own screens from a menu. The screen's input is blocked until the
/// service answers; when the player must sign in first, the sign-in panel shows meanwhile.
namespace SocialHelper {

void OpenLeaderboard(Tavik::UINavigationController& nav);
void OpenAchievement(Tavik::UINavigationController& nav);

}  // namespace SocialHelper
