#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Tracked.h"

namespace Tavik {

class IBackButtonTarget;

/// Polls the back key every frame and hands each press to its target, when the target can go
/// back. A scene controller adds one to its own object and makes itself the target.
class BackButtonController : public engine::Component {
public:
    /// Sets the target; one that is a tracked object (a component) is dropped once destroyed.
    void Init(IBackButtonTarget& backButtonTarget);
    IBackButtonTarget* backButtonTarget() const;

protected:
    void Frame() override;

private:
    IBackButtonTarget* target = nullptr;
    std::shared_ptr<engine::Tracked::Life> targetLife;
};

}  // namespace Tavik
