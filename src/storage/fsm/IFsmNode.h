#pragma once

#include <any>
#include <string>

namespace Tavik {

/// A state of a `FiniteStateMachine`: a name to switch to it by, and the hooks the machine calls.
class IFsmNode {
public:
    virtual ~IFsmNode() = default;
    virtual std::string Name() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnHandleMessage(const std::any& message) = 0;
    /// How the node reads in the machine's log lines; its name unless a node says otherwise.
    virtual std::string ToString() const { return Name(); }
};

}  // namespace Tavik
