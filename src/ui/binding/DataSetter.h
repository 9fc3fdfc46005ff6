#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "foundation/reflection/ReflectionUtil.h"
#include "foundation/reflection/TypeName.h"
#include "storage/binding/DataContext.h"
#include "storage/binding/PropertyData.h"

namespace Tavik {

/// Ties a widget to one named value of the current data context. While the setter is enabled it
/// listens to the value's provider; each time it becomes enabled it also hands the value as it
/// stands to its widget, so changes made while it was disabled are caught up then. With
/// `keepLiveOnDisabled` it keeps listening while disabled.
///
/// A setter created before any context exists, or whose key is not registered yet, looks the
/// provider up again at the end of each frame (while enabled, or while keep-live) until it finds
/// it. A setter listens to its provider at most once, however often it is enabled, and stops
/// listening when it is destroyed.
class DataSetter : public engine::Component {
public:
    /// The key of the bound value (authored).
    std::string dataTypeKey;
    /// Keep listening (and looking for the provider) while disabled.
    bool keepLiveOnDisabled = false;

    void Describe(engine::Fields& fields) override;

    /// The key as it was taken when the setter was created; all lookups use it.
    const std::string& dataType() const { return type; }
    /// The bound provider, or null while none is found.
    const std::shared_ptr<IDataProvider>& data() const { return provider; }
    /// The first value has been handed over.
    bool isDataInitialized() const { return initialized; }
    /// The creation step has found a context.
    bool isAttached() const { return attached; }
    /// Whether the wait for the context or the key is running.
    bool isWaiting() const { return taskWaitDataContextReady.IsRunning(); }
    /// Told after every update of the widget.
    engine::Relay<>& onChanged() { return changed; }

protected:
    /// The creation step: takes the key and looks the provider up, or waits for the context.
    /// Overrides call the base.
    virtual void Attach();
    /// Runs once, when the setter first finds a context.
    virtual void OnCreated() {}
    /// Receives every value, the current one first with an absent old value.
    virtual void OnValueChanged(const DataValue& newValue, const DataValue& oldValue) {
        (void)newValue;
        (void)oldValue;
    }
    /// Hands the current value over again.
    void OnVisible();
    /// Starts the end-of-frame lookup, keeping its handle.
    void WaitDataContextReady();

    void Created() override { Attach(); }
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    /// A value as the loosely typed converter takes it.
    static std::any Loose(const DataValue& value);

    engine::Relay<> changed;

private:
    engine::Routine DoWaitDataContextReady();
    void EnableStep();
    void Subscribe();
    void Unsubscribe();
    ValueChangedDelegate Listener() { return {this, &DataSetter::OnValueChanged}; }

    std::string type;
    std::shared_ptr<IDataProvider> provider;
    bool initialized = false;
    bool attached = false;
    bool subscribed = false;
    engine::RoutineHandle taskWaitDataContextReady;
};

/// A setter whose widget takes values of type T. Values of another type are converted; one that
/// does not convert is logged and T's zero value (false, 0, the empty text) is used instead.
template <class T>
class DataSetterOf : public DataSetter {
protected:
    using DataSetter::OnValueChanged;
    /// Updates the widget with a value.
    virtual void OnValueChanged(T newValue) = 0;

    void OnValueChanged(const DataValue& newValue, const DataValue& oldValue) override {
        (void)oldValue;
        OnValueChanged(Convert(newValue));
        changed.Dispatch();
    }

    static T Convert(const DataValue& value) {
        if (value.Is<T>())
            return value.As<T>();
        if (value.IsAbsent())
            return T{};
        try {
            return ReflectionUtil::GetValue<T>(Loose(value));
        } catch (const std::exception&) {
            engine::Log::Warning(engine::Format(
                "[TAVIK::DataSetter<T>] {0}:: Couldn't convert new value '{1}' to type '{2}', using default value: {3}",
                "OnValueChanged", value.ToString(), FullTypeName<T>(), DataValue::TextOf(T{})));
            return T{};
        }
    }
};

}  // namespace Tavik
