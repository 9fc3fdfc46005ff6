#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavik {

/// The edges a `FiniteStateMachine` may take: for each node name, the names it may switch to,
/// plus one global node that every listed node may switch to.
class FsmGraph {
public:
    explicit FsmGraph(std::string globalNode) : globalNode(std::move(globalNode)) {}

    /// Keeps the caller's list itself, so later changes to it count. A null list throws
    /// `std::invalid_argument`; a name already in the graph keeps its first list, with a warning.
    void AddTransition(const std::string& nodeName, std::shared_ptr<std::vector<std::string>> transitionNodes);
    /// False, with a warning, when `from` has no list in the graph.
    bool CanTransition(std::string_view from, std::string_view to) const;

private:
    std::map<std::string, std::shared_ptr<std::vector<std::string>>, std::less<>> graph;
    std::string globalNode;
};

}  // namespace Tavik
