#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/fsm/FiniteStateMachine.h"

namespace Tavik {

/// Drives one state machine of its own through its nodes in the order they were added, forwards
/// and backwards. Ends and a missing node are logged as warnings and change nothing.
class Procedure {
public:
    /// Adds to the machine by its rules; the name joins the order once.
    void AddNode(FiniteStateMachine::Node node);
    void Switch(std::string_view nodeName) { fsm.Transition(nodeName); }
    /// To the next name; from a node whose name is not in the order, to the first.
    void SwitchNext();
    void SwitchLast();
    /// Runs the machine from the first name.
    void Run();
    void Update() { fsm.Update(); }

    std::string currNodeName() const { return fsm.currNodeName(); }
    std::string prevNodeName() const { return fsm.prevNodeName(); }
    FiniteStateMachine& machine() { return fsm; }

private:
    int IndexOfCurrent() const;

    std::vector<std::string> nodeNames;
    FiniteStateMachine fsm;
};

}  // namespace Tavik
