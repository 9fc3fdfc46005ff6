#pragma once

#include <functional>
#include <limits>

#include "engine/core/Component.h"

namespace Tavik {

/// Keeps a widget anchored to the top or bottom edge of the screen clear of that edge: always by
/// `extraSpan`, on very tall screens (taller than twice their width) by a further amount, and, for
/// a widget on the banner's edge while a banner is shown, by the banner's height. The widget sits
/// at x 0 and its captured origin moved inward (down for the top edge, up for the bottom one).
///
/// The origin is the widget's local y when the span first sees it (creation, enabling, or the
/// first offset computed), so placing again never adds up.
class UISpan : public engine::Component {
public:
    enum class SpanType { top = 0, bottom = 1 };

    /// An offset for a widget of each edge.
    struct SpanSize {
        float top = 0;
        float bottom = 0;
        float For(SpanType type) const { return type == SpanType::top ? top : bottom; }
    };

    static constexpr SpanSize DEVICE_IPHONE_X{72, 100};
    static constexpr SpanSize DEVICE_IPAD_3G{20, 20};
    /// Added on screens whose height is more than twice their width.
    static constexpr SpanSize DEVICE_GALAXY_8{0, 70};
    /// The banner's height.
    static constexpr SpanSize AD_BANNER{144, 144};

    /// Whether a banner is shown now. It answers true until the game installs its own answer at
    /// start-up.
    using HasBannerDelegate = std::function<bool()>;
    static inline HasBannerDelegate hasBanner = [] { return true; };

    SpanType type = SpanType::top;
    /// The widget sits on the edge where the banner is shown.
    bool isBannerLocation = false;
    float extraSpan = 0;
    /// Kept for content; the placement does not read it.
    float iosWideExtraSpan = 0;
    /// Added on very tall screens.
    float aosWideExtraSpan = 0;

    void Describe(engine::Fields& fields) override;

    /// Places the widget, asking `hasBanner` when it sits on the banner's edge.
    void Apply();
    /// Places the widget with the banner part on or off; off for a widget away from the banner's
    /// edge whatever the argument.
    void Apply(bool enabledBanner);
    /// Recomputes the offset without the banner part.
    virtual void CalcOffset();

    float originY() const { return origin; }
    float offsetY() const { return offset; }
    bool enabledBanner() const { return bannerOn; }

protected:
    void Created() override;
    void Enabled() override;

private:
    void CaptureOrigin();

    float origin = std::numeric_limits<float>::quiet_NaN();
    float offset = 0;
    bool bannerOn = false;
};

}  // namespace Tavik
