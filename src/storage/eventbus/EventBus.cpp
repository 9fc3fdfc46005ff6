/*
 * Holds the parts of the bus that need no message type: `Dispatch` turns the message and its
 * parameter into text before it asks for the warning.
 */
#include "storage/eventbus/EventBus.h"

#include "engine/core/Log.h"

namespace Tavik::EventBusSystem {

void EventBusInternal::WarnUndelivered(std::string_view tag, const std::string& action, const std::string& param) {
    engine::Log::Warning(
        "[TAVIK::EventBusInternal] Dispatch:: EventBus.Dispatch failed to send: (tag:{}, action:{}, "
        "param:{})",
        tag, action, param);
}

namespace EventBus {

void Clear() {
    if (auto* bus = EventBusInternal::existing())
        bus->Clear();
}

}  // namespace EventBus
}  // namespace Tavik::EventBusSystem
