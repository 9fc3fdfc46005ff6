/*
 * Answers whether a switch is allowed by finding the source's list and searching it for the
 * target, so an edge counts in one direction only.
 */
#include "storage/fsm/FsmGraph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Tavik {

void FsmGraph::AddTransition(const std::string& nodeName, std::shared_ptr<std::vector<std::string>> transitionNodes) {
    if (!transitionNodes)
        throw std::invalid_argument("transitionNodes");
    if (graph.contains(nodeName)) {
        engine::Log::Warning("Graph node " + nodeName + " already existed.");
        return;
    }
    graph.emplace(nodeName, std::move(transitionNodes));
}

bool FsmGraph::CanTransition(std::string_view from, std::string_view to) const {
    const auto it = graph.find(from);
    if (it == graph.end()) {
        engine::Log::Warning("Not found graph node " + std::string(from));
        return false;
    }
    // Tested after the lookup of `from`, so a name without a list may not switch to the global
    // node either. With global node G and only A listed, with B, A may go to B or G.
    if (to == globalNode)
        return true;
    return std::find(it->second->begin(), it->second->end(), to) != it->second->end();
}

}  // namespace Tavik
