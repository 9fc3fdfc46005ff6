#include "storage/eventbus/EventBus.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Tavik::EventBusSystem {

namespace {

engine::Ref<EventBusInternal> found;

}  // namespace

EventBusInternal* EventBusInternal::existing() {
    if (!found && engine::Engine::Exists())
        found = engine::FindObjectOfType<EventBusInternal>(true);
    return found.TryGet();
}

EventBusInternal& EventBusInternal::instance() {
    if (auto* bus = existing())
        return *bus;
    auto& engine = engine::Engine::Get();
    auto& object = engine.activeScene().CreateObject("_EventBusInternal");
    engine.KeepAcrossLoads(object);
    auto& bus = object.AddComponent<EventBusInternal>();
    found = &bus;
    return bus;
}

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
