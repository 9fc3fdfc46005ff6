#include "storage/StorageComponents.h"

#include "storage/eventbus/EventBusExtension.h"

namespace Tavik {

void RegisterStorageComponents(engine::ComponentTypes& types) {
    types.Add<EventBusSystem::EventBusInternal>("EventBusInternal");
    types.Add<EventBusSystem::EventBusDestroySubscriber>("EventBusDestroySubscriber");
    types.Add<EventBusSystem::EventBusDisableSubscriber>("EventBusDisableSubscriber");
}

}  // namespace Tavik
