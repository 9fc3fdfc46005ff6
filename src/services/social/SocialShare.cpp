#include "services/social/SocialShare.h"

#include "services/providers/StreamingAssetUtil.h"

namespace Tavik {

std::optional<std::string> SocialShareImpl::WriteImage(const ShareImage& image, std::string_view filepath) {
    return StreamingAssetUtil::WriteBytes(filepath, image.png);
}

namespace SocialShare {
namespace {
std::unique_ptr<SocialShareImpl>& Current() {
    static std::unique_ptr<SocialShareImpl> share = std::make_unique<SocialShareImpl>();
    return share;
}
}  // namespace

SocialShareImpl& impl() {
    return *Current();
}
void SetImpl(std::unique_ptr<SocialShareImpl> share) {
    if (share)
        Current() = std::move(share);
}
void Share(const ShareImage& image, std::string_view message, std::string_view title) {
    impl().Share(image, message, title);
}
void Share(std::string_view message, std::string_view title) {
    impl().Share(message, title);
}

}  // namespace SocialShare
}  // namespace Tavik
