#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "storage/eventbus/EventBus.h"

namespace Tavik::EventBusSystem {

/// Holds an object's binding to the bus: at most one plain and one with a parameter. The
/// binding's observer is never called once this component is destroyed, also when its object
/// never became active.
class EventBusSubscriberBase : public engine::Component {
public:
    /// Makes the binding for `onEvent` under `tag`, replacing the one held before (which stays
    /// subscribed until it is unsubscribed directly or the bus is cleared), and subscribes it.
    template <class T>
    void SetSubscribeCaller(std::string_view tag, EventCallback<T> onEvent) {
        subscribeCaller = Caller<T>(std::string(tag), std::move(onEvent));
        subscribeCaller(true);
    }
    template <class T>
    void SetSubscribeCaller(std::string_view tag, EventWithParamCallback<T> onEvent) {
        subscribeCallerWithParam = Caller<T>(std::string(tag), std::move(onEvent));
        subscribeCallerWithParam(true);
    }

protected:
    /// Subscribes (true) or unsubscribes (false) the bindings held.
    void CallCallers(bool subscribe) {
        subscribeCaller(subscribe);
        subscribeCallerWithParam(subscribe);
    }

private:
    // Unsubscribing never makes the bus: at the end of a scene or of the process it may be gone.
    template <class T, class Cb>
    engine::Callback<bool> Caller(std::string tag, Cb onEvent) {
        return {this, [this, tag, onEvent](bool subscribe) {
                    if (subscribe)
                        EventBusInternal::instance().Subscribe<T>(tag, onEvent, this);
                    else if (auto* bus = EventBusInternal::existing())
                        bus->Unsubscribe<T>(tag, onEvent);
                }};
    }

    engine::Callback<bool> subscribeCaller;
    engine::Callback<bool> subscribeCallerWithParam;
};

/// Keeps its object's bindings subscribed until the object is destroyed.
class EventBusDestroySubscriber final : public EventBusSubscriberBase {
protected:
    void Created() override { CallCallers(true); }
    void Destroyed() override { CallCallers(false); }
};

/// Keeps its object's bindings subscribed while the object is enabled.
class EventBusDisableSubscriber final : public EventBusSubscriberBase {
protected:
    void Enabled() override { CallCallers(true); }
    void Disabled() override { CallCallers(false); }
};

/// Ties bus subscriptions to the life of a scene object.
namespace EventBusExtension {

namespace detail {
template <class Subscriber>
Subscriber& SubscriberOf(engine::Object& go) {
    if (auto* existing = go.GetComponent<Subscriber>())
        return *existing;
    return go.AddComponent<Subscriber>();
}
}  // namespace detail

/// Subscribes at once; unsubscribes when `go` is destroyed.
template <class T>
void BindUntilDestroy(engine::Object& go, std::string_view tag, EventCallback<T> onEvent) {
    detail::SubscriberOf<EventBusDestroySubscriber>(go).template SetSubscribeCaller<T>(tag, std::move(onEvent));
}
template <class T>
void BindUntilDestroy(engine::Object& go, EventCallback<T> onEvent) {
    BindUntilDestroy<T>(go, EventBusInternal::DefaultTag, std::move(onEvent));
}
template <class T>
void BindUntilDestroy(engine::Object& go, std::string_view tag, EventWithParamCallback<T> onEvent) {
    detail::SubscriberOf<EventBusDestroySubscriber>(go).template SetSubscribeCaller<T>(tag, std::move(onEvent));
}
template <class T>
void BindUntilDestroy(engine::Object& go, EventWithParamCallback<T> onEvent) {
    BindUntilDestroy<T>(go, EventBusInternal::DefaultTag, std::move(onEvent));
}

/// Subscribes at once; unsubscribes whenever `go` is disabled and subscribes again when it is
/// enabled.
template <class T>
void BindUntilDisable(engine::Object& go, std::string_view tag, EventCallback<T> onEvent) {
    detail::SubscriberOf<EventBusDisableSubscriber>(go).template SetSubscribeCaller<T>(tag, std::move(onEvent));
}
template <class T>
void BindUntilDisable(engine::Object& go, EventCallback<T> onEvent) {
    BindUntilDisable<T>(go, EventBusInternal::DefaultTag, std::move(onEvent));
}
template <class T>
void BindUntilDisable(engine::Object& go, std::string_view tag, EventWithParamCallback<T> onEvent) {
    detail::SubscriberOf<EventBusDisableSubscriber>(go).template SetSubscribeCaller<T>(tag, std::move(onEvent));
}
template <class T>
void BindUntilDisable(engine::Object& go, EventWithParamCallback<T> onEvent) {
    BindUntilDisable<T>(go, EventBusInternal::DefaultTag, std::move(onEvent));
}

}  // namespace EventBusExtension
}  // namespace Tavik::EventBusSystem
