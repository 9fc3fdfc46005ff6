/*
 * Finds nodes by searching their names in the order they were added, and keeps shared pointers to
 * the current and the previous one. Nodes are added first, `Run` picks the entry, and from then on
 * transitions, updates and messages act on the current node. A graph is consulted in `Transition`
 * only, so `Run` may enter any node.
 */
#include "storage/fsm/FiniteStateMachine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Tavik {

void FiniteStateMachine::AddNode(Node node) {
    if (!node)
        throw std::invalid_argument("node");
    if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) {
        engine::Log::Warning("Node " + node->Name() + " already existed");
        return;
    }
    nodes.push_back(std::move(node));
}

void FiniteStateMachine::Run(std::string_view entryNode) {
    // Replaces the current node without calling its `OnExit`, also when the machine was already
    // running.
    currNode = GetNode(entryNode);
    prevNode = currNode;
    if (!currNode) {
        engine::Log::Error("Not found entry node : " + std::string(entryNode));
        return;
    }
    currNode->OnEnter();
}

void FiniteStateMachine::Transition(std::string_view nodeName) {
    if (nodeName.empty())
        throw std::invalid_argument("nodeName");
    if (!currNode)
        throw std::logic_error("Transition to " + std::string(nodeName) + " before the machine runs");
    Node node = GetNode(nodeName);
    if (!node) {
        engine::Log::Error("Can not found node " + std::string(nodeName));
        return;
    }
    if (edges && !edges->CanTransition(currNode->Name(), node->Name())) {
        engine::Log::Error(engine::Format("Can not transition {0} to {1}", currNode->ToString(), node->ToString()));
        return;
    }
    // Set before `OnExit`, while the current node changes only after it. Going from A to B,
    // `OnExit` still sees A as current, and `OnEnter` sees B with A as previous. Reverting swaps
    // the two, so repeated reverts alternate between A and B.
    prevNode = currNode;
    currNode->OnExit();
    currNode = node;
    currNode->OnEnter();
}

void FiniteStateMachine::Update() {
    if (currNode)
        currNode->OnUpdate();
}

void FiniteStateMachine::HandleMessage(const std::any& message) {
    if (currNode)
        currNode->OnHandleMessage(message);
}

std::string FiniteStateMachine::currNodeName() const {
    return currNode ? currNode->Name() : std::string();
}

std::string FiniteStateMachine::prevNodeName() const {
    return prevNode ? prevNode->Name() : std::string();
}

FiniteStateMachine::Node FiniteStateMachine::GetNode(std::string_view nodeName) const {
    for (const auto& n : nodes)
        if (n->Name() == nodeName)
            return n;
    return nullptr;
}

}  // namespace Tavik
