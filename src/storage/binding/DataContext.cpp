/*
 * Keeps shared providers in a map by key and passes value changes on to them, so listeners are
 * called by the provider, not by the context.
 */
#include "storage/binding/DataContext.h"

#include <stdexcept>

namespace Tavik {

void DataContext::AddData(std::string_view type, std::shared_ptr<IDataProvider> dataProvider,
                          bool updateValueIfExists) {
    // Refusing null here lets the code below and SetData call through a stored provider without
    // checking it.
    if (!dataProvider)
        throw std::invalid_argument("A data provider is needed for " + std::string(type));
    auto it = data.find(type);
    if (it == data.end())
        data.emplace(std::string(type), std::move(dataProvider));
    else if (updateValueIfExists)
        it->second->SetValue(dataProvider->Value());
    else
        it->second = std::move(dataProvider);
}

std::shared_ptr<IDataProvider> DataContext::GetData(std::string_view type) const {
    auto it = data.find(type);
    return it == data.end() ? nullptr : it->second;
}

void DataContext::SetData(std::string_view type, DataValue value) {
    if (auto it = data.find(type); it != data.end())
        it->second->SetValue(std::move(value));
}

}  // namespace Tavik
