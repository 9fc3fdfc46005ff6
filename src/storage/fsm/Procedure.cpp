/*
 * Keeps the names in insertion order beside the machine and works out the position from the
 * current node's name at each step, so stepping stays in line after a direct switch by name.
 */
#include "storage/fsm/Procedure.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tavik {

void Procedure::AddNode(FiniteStateMachine::Node node) {
    // Read before the move below empties `node`. For a null node the machine throws, so nothing
    // joins the order.
    const std::string name = node ? node->Name() : std::string();
    fsm.AddNode(std::move(node));
    if (std::find(nodeNames.begin(), nodeNames.end(), name) == nodeNames.end())
        nodeNames.push_back(name);
}

int Procedure::IndexOfCurrent() const {
    const auto it = std::find(nodeNames.begin(), nodeNames.end(), fsm.currNodeName());
    return it == nodeNames.end() ? -1 : static_cast<int>(it - nodeNames.begin());
}

void Procedure::SwitchNext() {
    const int i = IndexOfCurrent();
    // The size is cast before the subtraction, so an empty order gives -1 instead of wrapping. Of
    // three names, index 1 moves to 2, and 2 warns.
    if (i < static_cast<int>(nodeNames.size()) - 1)
        Switch(nodeNames[static_cast<std::size_t>(i + 1)]);
    else
        engine::Log::Warning("Current node " + fsm.currNodeName() + " is end node.");
}

void Procedure::SwitchLast() {
    const int i = IndexOfCurrent();
    if (i <= 0)
        engine::Log::Warning("Current node " + fsm.currNodeName() + " is begin node.");
    else
        Switch(nodeNames[static_cast<std::size_t>(i - 1)]);
}

void Procedure::Run() {
    if (nodeNames.empty()) {
        engine::Log::Warning("Procedure system dont has any node.");
        return;
    }
    fsm.Run(nodeNames.front());
}

}  // namespace Tavik
