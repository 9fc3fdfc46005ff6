#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "storage/binding/PropertyData.h"

namespace Tavik {

/// A registry of named observable values ("COIN", "LEVEL", "SETTING_USE_SFX"...) that bound
/// widgets and screens listen to. The concrete context registers its values in `Init`; the
/// framework registers none.
class DataContext {
public:
    virtual ~DataContext() = default;

    /// The context created last, or nullptr before the first exists (also while the first one's
    /// `Init` runs).
    static DataContext* context() { return current; }

    /// Registers `dataProvider` under `type`. When the key is taken: with `updateValueIfExists`
    /// the registered provider stays and takes the new one's value (its listeners hear it if it
    /// differs); without, the new provider replaces it, and the old one's listeners no longer hear
    /// changes made through the context.
    virtual void AddData(std::string_view type, std::shared_ptr<IDataProvider> dataProvider,
                         bool updateValueIfExists = true);
    /// The provider under `type`, or nullptr.
    virtual std::shared_ptr<IDataProvider> GetData(std::string_view type) const;
    /// Sets the value under `type`; an unregistered key is ignored.
    virtual void SetData(std::string_view type, DataValue value);

protected:
    DataContext() = default;
    /// Registers the context's values; runs once, before the context is published.
    virtual void Init() {}
    static void Publish(DataContext* created) { current = created; }

private:
    static inline DataContext* current = nullptr;
    std::map<std::string, std::shared_ptr<IDataProvider>, std::less<>> data;
};

/// The one context of type T, made on first use: T's constructor (which may be private, with
/// this class its friend), then its `Init`, and only then is it published as `instance()` and as
/// `DataContext::context()`. `Init` must therefore not ask for `instance()` of its own type.
template <class T>
class DataContextOf : public DataContext {
public:
    static T& instance() {
        if (!held) {
            std::unique_ptr<T> created(new T());
            static_cast<DataContextOf&>(*created).Init();
            held = std::move(created);
            Publish(held.get());
        }
        return *held;
    }

protected:
    DataContextOf() = default;

private:
    static inline std::unique_ptr<T> held;
};

}  // namespace Tavik
