#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

enum class CardKind { Banner, Interstitial, RewardedVideo, TestSuite };

/// What the local ad network puts on screen: a tidy card of our own, marked as a placeholder. The
/// card holds the state that a view draws (title, countdown, reward) and takes the player's close,
/// from its button or the back key. Cards live on the main thread.
class AdCard {
public:
    AdCard(CardKind kind, std::string title, std::string adUnit)
        : cardKind(kind), text(std::move(title)), unit(std::move(adUnit)) {}

    CardKind kind() const { return cardKind; }
    const std::string& title() const { return text; }
    const std::string& adUnit() const { return unit; }
    /// The rows of the mediation test view: one per adapter.
    const std::vector<std::string>& lines() const { return rows; }
    /// The adapters the mediation test view lists, in the order of `lines()`.
    const std::vector<AdapterStatus>& adapters() const { return listed; }
    /// Where a banner sits on the screen.
    BannerPosition position() const { return at; }

    /// Whole seconds left of a video's countdown, rounded up; 0 for other cards and once it ran out.
    int countdown() const;
    double secondsLeft() const { return remaining; }
    /// The length of a video's countdown; 0 for other cards.
    double duration() const { return length; }
    bool rewardEarned() const { return earned; }
    bool isOpen() const { return open; }

    /// The close button or the back key. A video closed before its countdown ends grants nothing.
    void Close();

private:
    friend class LocalAdNetwork;

    CardKind cardKind;
    std::string text;
    std::string unit;
    std::vector<std::string> rows;
    std::vector<AdapterStatus> listed;
    BannerPosition at = BannerPosition::Bottom;
    double length = 0;
    double remaining = 0;
    bool earned = false;
    bool open = true;
    double endsAt = 0;
    std::function<void()> onClose;
    std::function<void()> onCountdownEnd;
};

}  // namespace platform::ads
