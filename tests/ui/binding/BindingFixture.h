/*
 * Gives the binding tests a small data context, a setter that records, and a short way to attach
 * bound components. Tests change values by key in the shared PlayerState, and the setters bound to
 * that key are told.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/WidgetFixture.h"
#include "storage/binding/DataContext.h"
#include "storage/binding/PropertyData.h"
#include "ui/binding/DataSetter.h"

namespace Tavik::testing {

/// The game's context in small: the coins, a name, a flag and a share.
class PlayerState : public DataContextOf<PlayerState> {
public:
    // The key must be one that Init adds; a provider of another type makes the cast throw.
    PropertyData& Provider(const char* key) { return dynamic_cast<PropertyData&>(*GetData(key)); }

private:
    // Lets the base create the one instance through the private constructor.
    friend class DataContextOf<PlayerState>;
    PlayerState() = default;
    void Init() override {
        AddData("COIN", std::make_shared<PropertyDataOf<int>>(500));
        AddData("NAME", std::make_shared<PropertyDataOf<std::string>>("gorp"));
        AddData("ADS_OFF", std::make_shared<PropertyDataOf<bool>>(true));
        AddData("SHARE", std::make_shared<PropertyDataOf<float>>(0.5f));
    }
};

/// A setter that writes down every (new, old) pair it receives.
class Recorder : public DataSetter {
public:
    std::vector<std::pair<std::string, std::string>> heard;
    int created = 0;

protected:
    void OnCreated() override { ++created; }
    void OnValueChanged(const DataValue& newValue, const DataValue& oldValue) override {
        // "none" keeps an absent old value apart from an empty text.
        heard.emplace_back(newValue.ToString(), oldValue.IsAbsent() ? "none" : oldValue.ToString());
    }
};

class BindingTest : public engine::widgets::WidgetTest {
protected:
    // Sets the key before init runs, so init can rely on it or replace it.
    template <class T>
    T& Bind(engine::Object& object, const char* key, const std::function<void(T&)>& init = {}) {
        return object.AddComponent<T>([&](T& setter) {
            setter.dataTypeKey = key;
            if (init)
                init(setter);
        });
    }
    using Heard = std::vector<std::pair<std::string, std::string>>;
};

}  // namespace Tavik::testing
