#pragma once

namespace Tavik {

/// Something the back key can be handed to: the panels and the scene controllers.
class IBackButtonTarget {
public:
    virtual ~IBackButtonTarget() = default;
    /// Whether `GoBack` would do something now.
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;
};

}  // namespace Tavik
