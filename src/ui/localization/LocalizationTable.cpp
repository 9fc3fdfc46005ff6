/*
 * Holds the process's current table and the relay for language changes. The relay is separate from
 * the table, so listeners stay registered when SetCurrent replaces it.
 */
#include "ui/localization/LocalizationTable.h"

#include <utility>

namespace Tavik {

namespace {

std::shared_ptr<LocalizationTable>& CurrentSlot() {
    static std::shared_ptr<LocalizationTable> current;
    return current;
}

}  // namespace

LocalizationTable* LocalizationTable::Current() {
    return CurrentSlot().get();
}

engine::Relay<>& LocalizationTable::LanguageChanged() {
    static engine::Relay<> relay;
    return relay;
}

void LocalizationTable::SetCurrent(std::shared_ptr<LocalizationTable> table) {
    CurrentSlot() = std::move(table);
}

}  // namespace Tavik
