#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/fsm/FsmGraph.h"
#include "storage/fsm/IFsmNode.h"

namespace Tavik {

/// A state machine that switches between nodes by name, optionally only along the edges of a
/// graph, and remembers the node it came from. Hooks run inside the calls that cause them.
///
/// Missing arguments throw; names that are not found and refused transitions are logged as
/// errors, duplicate additions as warnings, and change nothing.
class FiniteStateMachine {
public:
    using Node = std::shared_ptr<IFsmNode>;

    /// The same node object is added once (a warning for the second time); two nodes may share a
    /// name, and lookups by name then find the first. A null node throws `std::invalid_argument`.
    void AddNode(Node node);
    /// Enters the first node of that name, which also becomes the previous node. With no such
    /// node the machine is left without one, and the error is logged.
    void Run(std::string_view entryNode);
    /// Exits the current node and enters the named one, which may be the current node itself. An
    /// empty name throws `std::invalid_argument`; a machine that is not running (no `Run` yet, or
    /// one that found no entry) throws `std::logic_error`, changing nothing.
    void Transition(std::string_view nodeName);
    void RevertToPreviousNode() { Transition(prevNodeName()); }
    void Update();
    void HandleMessage(const std::any& message);

    /// The empty text when there is none.
    std::string currNodeName() const;
    std::string prevNodeName() const;

    /// None: every transition is allowed.
    const std::shared_ptr<FsmGraph>& graph() const { return edges; }
    void setGraph(std::shared_ptr<FsmGraph> graph) { edges = std::move(graph); }

private:
    bool IsContains(std::string_view nodeName) const { return GetNode(nodeName) != nullptr; }
    Node GetNode(std::string_view nodeName) const;

    std::vector<Node> nodes;
    Node currNode;
    Node prevNode;
    std::shared_ptr<FsmGraph> edges;
};

}  // namespace Tavik
