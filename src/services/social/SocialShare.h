#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/providers/StreamingAssetProvider.h"

namespace Tavik {

/// A picture to share: PNG bytes.
struct ShareImage {
    Bytes png;
};

/// Base of the sharing back ends; this program has no sharing, so both operations do nothing.
class SocialShareImpl {
public:
    virtual ~SocialShareImpl() = default;
    virtual void Share(const ShareImage& image, std::string_view message, std::string_view title) {
        (void)image, (void)message, (void)title;
    }
    virtual void Share(std::string_view message, std::string_view title) { (void)message, (void)title; }
    /// Writes the picture to the working folder and returns the path written, or none.
    std::optional<std::string> WriteImage(const ShareImage& image, std::string_view filepath = "screenshot.png");
};

namespace SocialShare {
SocialShareImpl& impl();
void SetImpl(std::unique_ptr<SocialShareImpl> share);
void Share(const ShareImage& image, std::string_view message, std::string_view title = {});
void Share(std::string_view message, std::string_view title);
}  // namespace SocialShare

}  // namespace Tavik
