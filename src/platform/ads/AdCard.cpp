/*
 * Rounds a card's countdown up and closes a card, running its close handler at most once.
 */
#include "platform/ads/AdCard.h"

#include <cmath>

namespace platform::ads {

int AdCard::countdown() const {
    // The 1e-9 absorbs rounding noise: 3.0000000001 gives 3, not 4.
    return remaining > 0 ? static_cast<int>(std::ceil(remaining - 1e-9)) : 0;
}

void AdCard::Close() {
    if (!open)
        return;
    open = false;
    if (onClose) {
        auto close = std::move(onClose);
        onClose = nullptr;
        close();
    }
}

}  // namespace platform::ads
