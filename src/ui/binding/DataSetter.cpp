/*
 * Connects a widget to a provider and hands it values. Creation takes the key and looks the
 * provider up; EnableStep then subscribes and passes the current value on. If the context or the
 * provider is missing, an end-of-frame routine searches and comes back to EnableStep. Later
 * changes reach OnValueChanged through the listener until the setter is destroyed, or disabled
 * without keepLiveOnDisabled.
 */
#include "ui/binding/DataSetter.h"

#include "engine/core/Routine.h"
#include "foundation/math/BigInteger.h"

namespace Tavik {

void DataSetter::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("dataTypeKey", dataTypeKey)("keepLiveOnDisabled", keepLiveOnDisabled);
}

void DataSetter::Attach() {
    type = dataTypeKey;
    DataContext* context = DataContext::context();
    if (!context) {
        WaitDataContextReady();
        return;
    }
    provider = context->GetData(type);
    // The provider may still be null here; attached records only that a context was found.
    if (!attached) {
        OnCreated();
        attached = true;
    }
}

void DataSetter::OnVisible() {
    if (provider)
        OnValueChanged(provider->Value(), DataValue());
}

void DataSetter::WaitDataContextReady() {
    taskWaitDataContextReady = StartRoutine(DoWaitDataContextReady());
}

engine::Routine DataSetter::DoWaitDataContextReady() {
    co_await engine::EndOfFrame{};
    // The context is made by the first scene controller's creation; should it still be missing,
    // keep looking rather than fail.
    while (!DataContext::context())
        co_await engine::EndOfFrame{};
    provider = DataContext::context()->GetData(type);
    // Cleared before EnableStep, whose isWaiting check must allow a new wait when the key still
    // has no provider.
    taskWaitDataContextReady = {};
    if (!attached) {
        OnCreated();
        attached = true;
    }
    EnableStep();
}

void DataSetter::Enabled() {
    EnableStep();
}

void DataSetter::EnableStep() {
    if (!provider) {
        if (!isWaiting())
            WaitDataContextReady();
        return;
    }
    Subscribe();
    if (!initialized) {
        OnValueChanged(provider->Value(), DataValue());
        // Set only after the hand-over, so isDataInitialized() is still false during the first
        // OnValueChanged.
        initialized = true;
    } else {
        OnVisible();
    }
}

void DataSetter::Disabled() {
    if (keepLiveOnDisabled)
        return;
    taskWaitDataContextReady.Stop();
    taskWaitDataContextReady = {};
    Unsubscribe();
}

void DataSetter::Destroyed() {
    changed.RemoveAll();
    taskWaitDataContextReady.Stop();
    taskWaitDataContextReady = {};
    // Needed here too, because Disabled returns early with keepLiveOnDisabled and leaves the
    // listener in place.
    Unsubscribe();
}

void DataSetter::Subscribe() {
    if (subscribed)
        return;
    provider->AddListener(Listener());
    subscribed = true;
}

void DataSetter::Unsubscribe() {
    if (!subscribed)
        return;
    if (provider)
        provider->RemoveListener(Listener());
    subscribed = false;
}

std::any DataSetter::Loose(const DataValue& value) {
    if (value.IsAbsent())
        return {};
    if (value.Is<int>())
        return value.As<int>();
    if (value.Is<bool>())
        return value.As<bool>();
    if (value.Is<float>())
        return value.As<float>();
    if (value.Is<std::string>())
        return value.As<std::string>();
    if (value.Is<BigInteger>())
        return value.As<BigInteger>();
    return value;  // converts to nothing but itself
}

}  // namespace Tavik
