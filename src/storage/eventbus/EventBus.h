#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/SingletonMB.h"
#include "storage/binding/DataValue.h"

/// A process-wide publish and subscribe bus. A message is a value of some type; observers
/// subscribe for a tag (default "default") and a message type, and a publication reaches every
/// observer of its tag and type. Observers with a parameter also receive the publication's
/// parameter when it has one. The scene controllers empty the bus before every scene change.
namespace Tavik::EventBusSystem {

template <class T>
using EventCallback = engine::Callback<const T&>;
template <class T>
using EventWithParamCallback = engine::Callback<const T&, const DataValue&>;

/// The bus itself: a component on its own object "_EventBusInternal", kept across scene loads and
/// made on first use. Use it through `EventBus`.
///
/// Subscribing a callback that is already subscribed for the tag and type replaces it, so it is
/// still called once a publication. Observers are called in the order they subscribed; each
/// publication works on a copy of the list, so subscriptions made or removed meanwhile count from
/// the next one. An observer that throws stops the publication; the error reaches the publisher.
class EventBusInternal : public SingletonMB<EventBusInternal> {
public:
    static constexpr std::string_view DefaultTag = "default";

    /// The bus, or nullptr when none has been made: clearing and unbinding never make one.
    static EventBusInternal* existing() { return IsExistInstance() ? &instance() : nullptr; }

    /// `guard`: an object whose destruction ends the subscription's calls (the binding's subscriber).
    template <class T>
    void Subscribe(std::string_view tag, EventCallback<T> callback, const engine::Tracked* guard = nullptr) {
        Add<T>(eventObservers, tag, std::move(callback), guard);
    }
    template <class T>
    void Subscribe(std::string_view tag, EventWithParamCallback<T> callback, const engine::Tracked* guard = nullptr) {
        Add<T>(eventWithParamObservers, tag, std::move(callback), guard);
    }
    template <class T>
    void Unsubscribe(std::string_view tag, const EventCallback<T>& callback) {
        Remove<T>(eventObservers, tag, callback);
    }
    template <class T>
    void Unsubscribe(std::string_view tag, const EventWithParamCallback<T>& callback) {
        Remove<T>(eventWithParamObservers, tag, callback);
    }

    /// Reaches the plain observers, and when `param` is not absent the observers with a parameter.
    /// A publication that reaches no observer list of its tag and type is logged as a warning; an
    /// observer list stays known after its last observer left.
    template <class T>
    void Dispatch(std::string_view tag, const T& action, const DataValue& param = {}) {
        const Key key{std::string(tag), std::type_index(typeid(T))};
        bool reached = false;
        if (auto* list = Find<EventCallback<T>>(eventObservers, key)) {
            reached = true;
            for (const auto& entry : std::vector(list->entries))
                if (entry.Live())
                    entry.callback(action);
        }
        if (!param.IsAbsent()) {
            if (auto* list = Find<EventWithParamCallback<T>>(eventWithParamObservers, key)) {
                reached = true;
                for (const auto& entry : std::vector(list->entries))
                    if (entry.Live())
                        entry.callback(action, param);
            }
        }
        if (!reached)
            WarnUndelivered(tag, DataValue::TextOf(action), param.ToString());
    }

    /// Forgets every observer and every observer list.
    void Clear() {
        eventObservers.clear();
        eventWithParamObservers.clear();
    }

private:
    using Key = std::pair<std::string, std::type_index>;
    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <class Cb>
    struct Entry {
        Cb callback;
        std::shared_ptr<engine::Tracked::Life> guard;
        bool Live() const { return !guard || guard->alive; }
    };
    template <class Cb>
    struct List final : ListBase {
        std::vector<Entry<Cb>> entries;
    };
    using Observers = std::map<Key, std::unique_ptr<ListBase>>;

    template <class Cb>
    static List<Cb>* Find(Observers& observers, const Key& key) {
        auto it = observers.find(key);
        return it == observers.end() ? nullptr : static_cast<List<Cb>*>(it->second.get());
    }

    template <class T, class Cb>
    static void Add(Observers& observers, std::string_view tag, Cb callback, const engine::Tracked* guard) {
        auto& slot = observers[Key{std::string(tag), std::type_index(typeid(T))}];
        if (!slot)
            slot = std::make_unique<List<Cb>>();
        auto& entries = static_cast<List<Cb>&>(*slot).entries;
        Entry<Cb> entry{std::move(callback), guard ? guard->lifeToken() : nullptr};
        for (auto& existing : entries) {
            if (existing.callback == entry.callback) {
                existing = std::move(entry);
                return;
            }
        }
        entries.push_back(std::move(entry));
    }

    template <class T, class Cb>
    static void Remove(Observers& observers, std::string_view tag, const Cb& callback) {
        if (auto* list = Find<Cb>(observers, Key{std::string(tag), std::type_index(typeid(T))}))
            std::erase_if(list->entries, [&](const Entry<Cb>& e) { return e.callback == callback; });
    }

    static void WarnUndelivered(std::string_view tag, const std::string& action, const std::string& param);

    Observers eventObservers;
    Observers eventWithParamObservers;
};

/// The bus's facade. Every operation but `Clear` makes the bus on first use.
namespace EventBus {

template <class T>
void Subscribe(EventCallback<T> eventCallback) {
    EventBusInternal::instance().Subscribe<T>(EventBusInternal::DefaultTag, std::move(eventCallback));
}
template <class T>
void Subscribe(std::string_view tag, EventCallback<T> eventCallback) {
    EventBusInternal::instance().Subscribe<T>(tag, std::move(eventCallback));
}
template <class T>
void Subscribe(EventWithParamCallback<T> eventCallback) {
    EventBusInternal::instance().Subscribe<T>(EventBusInternal::DefaultTag, std::move(eventCallback));
}
template <class T>
void Subscribe(std::string_view tag, EventWithParamCallback<T> eventCallback) {
    EventBusInternal::instance().Subscribe<T>(tag, std::move(eventCallback));
}
template <class T>
void Unsubscribe(const EventCallback<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe<T>(EventBusInternal::DefaultTag, eventCallback);
}
template <class T>
void Unsubscribe(std::string_view tag, const EventCallback<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe<T>(tag, eventCallback);
}
template <class T>
void Unsubscribe(const EventWithParamCallback<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe<T>(EventBusInternal::DefaultTag, eventCallback);
}
template <class T>
void Unsubscribe(std::string_view tag, const EventWithParamCallback<T>& eventCallback) {
    EventBusInternal::instance().Unsubscribe<T>(tag, eventCallback);
}

template <class T>
void Dispatch(const T& action) {
    EventBusInternal::instance().Dispatch<T>(EventBusInternal::DefaultTag, action);
}
template <class T>
void Dispatch(const T& action, const DataValue& param) {
    EventBusInternal::instance().Dispatch<T>(EventBusInternal::DefaultTag, action, param);
}
template <class T>
void Dispatch(std::string_view tag, const T& action, const DataValue& param) {
    EventBusInternal::instance().Dispatch<T>(tag, action, param);
}

/// Empties the bus when it exists; never makes it.
void Clear();

}  // namespace EventBus
}  // namespace Tavik::EventBusSystem
