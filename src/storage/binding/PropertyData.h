#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "storage/binding/DataValue.h"

namespace Tavik {

/// The listener of a value: called with the new value, then the old one.
using ValueChangedDelegate = engine::Callback<const DataValue&, const DataValue&>;

/// A named value of the data context, which whoever shows it listens to.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual void AddListener(ValueChangedDelegate listener) = 0;
    virtual void RemoveListener(const ValueChangedDelegate& listener) = 0;
    virtual DataValue Value() const = 0;
    virtual void SetValue(DataValue value) = 0;
};

/// A typed provider; declared for typed providers, implemented by none.
template <class T>
class IDataProviderOf {
public:
    virtual ~IDataProviderOf() = default;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
};

/// An observable value. Storing a value that differs from the current one stores it first and
/// then calls every listener with (new, old), in the order they were added; storing an equal
/// value calls nobody. The listeners of one change are those present when it begins: a listener
/// may add, remove or change values meanwhile, and a nested change runs to its end before the
/// remaining listeners hear the outer one. A listener bound to an object that has been destroyed
/// is not called.
class PropertyData : public IDataProvider {
public:
    PropertyData() = default;
    /// Stores the first value without telling anybody.
    explicit PropertyData(DataValue initial) : current(std::move(initial)) {}

    /// Appends, also a listener that is already there.
    void AddListener(ValueChangedDelegate listener) override { onValueChanged.push_back(std::move(listener)); }
    /// Removes the last occurrence; nothing when it is not there.
    void RemoveListener(const ValueChangedDelegate& listener) override;
    DataValue Value() const override { return current; }
    void SetValue(DataValue value) override { setValue(std::move(value)); }
    void setValue(DataValue value);

    std::size_t listenerCount() const { return onValueChanged.size(); }

private:
    std::vector<ValueChangedDelegate> onValueChanged;
    DataValue current;
};

/// A typed view over a property's value. `typedValue()` of a value of another type throws
/// `InvalidCastException`; an absent value reads as T's zero (0, false, 0.0, an empty object).
template <class T>
class PropertyDataOf final : public PropertyData {
public:
    PropertyDataOf() = default;
    explicit PropertyDataOf(T value) : PropertyData(Wrap(std::move(value))) {}

    T typedValue() const {
        const DataValue stored = Value();
        return stored.IsAbsent() ? T{} : stored.As<T>();
    }
    void setValue(T value) { PropertyData::setValue(Wrap(std::move(value))); }
    void SetValue(T value) { setValue(std::move(value)); }
    using PropertyData::SetValue;

private:
    static DataValue Wrap(T value) {
        if constexpr (std::is_constructible_v<DataValue, T> && !std::is_class_v<T>)
            return DataValue(value);
        else if constexpr (std::is_same_v<T, std::string>)
            return DataValue(std::move(value));
        else
            return DataValue::Object(std::move(value));
    }
};

}  // namespace Tavik
