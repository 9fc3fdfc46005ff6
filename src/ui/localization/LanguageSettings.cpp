/*
 * Keeps the player's language in the preference store and turns a language code into fonts and a
 * table column. Init and SetLanguageCode both end in Apply, which looks up the row, checks its
 * font templates, swaps the fonts and then switches the current table. Init belongs after the font
 * replacer and the table are set, because Apply skips whichever is absent and does not come back
 * to it later.
 */
#include "ui/localization/LanguageSettings.h"

#include <algorithm>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/localization/LocalizationTable.h"

namespace Tavik {

namespace {

LanguageSettings::FontReplacer& ReplacerSlot() {
    static LanguageSettings::FontReplacer replace;
    return replace;
}

}  // namespace

void LanguageSetting::Describe(engine::Fields& fields) {
    fields("language", language)("fontHeader", fontHeader)("fontNormal", fontNormal)("fontNumber", fontNumber);
}

void LanguageSettings::Describe(engine::Fields& fields) {
    fields("fontHeader", fontHeader)("fontNormal", fontNormal)("fontNumber", fontNumber)("settings", settings);
}

void LanguageSettings::Init() {
    const std::string stored = GetLanguageCode();
    if (stored.empty())
        SetLanguageCode(EngineUtil::GetLanguageCode());
    else
        Apply(stored);
}

std::string LanguageSettings::GetLanguageCode() {
    return EncryptedPrefStore::GetString(PF_KEY_LANGUAGE, "");
}

void LanguageSettings::SetLanguageCode(std::string_view language) {
    if (GetLanguageCode() == language)
        return;
    // The code is stored as given, before Apply looks for its row. With rows "en" and "de",
    // storing "fr" keeps "fr" in the preferences while the "en" row is applied.
    EncryptedPrefStore::SetString(PF_KEY_LANGUAGE, language);
    Apply(language);
}

std::vector<std::string> LanguageSettings::GetLanguageCodes() const {
    std::vector<std::string> codes;
    codes.reserve(settings.size());
    for (const LanguageSetting& row : settings)
        codes.push_back(row.language);
    return codes;
}

const LanguageSetting* LanguageSettings::operator[](std::string_view language) const {
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [&](const LanguageSetting& row) { return row.language == language; });
    return found == settings.end() ? nullptr : &*found;
}

void LanguageSettings::Apply(std::string_view language) {
    if (settings.empty()) {
        engine::Log::Error("[TAVIK::LanguageSettings] Apply:: no languages are listed; \"{}\" is not applied",
                           language);
        return;
    }
    // The match is exact, so "EN" does not find a row "en" and takes the first row instead.
    const LanguageSetting* row = (*this)[language];
    if (!row)
        row = &settings.front();
    // Every font is checked before any is swapped, so that a faulty row leaves a consistent set.
    for (const std::string* font : {&row->fontHeader, &row->fontNormal, &row->fontNumber}) {
        if (font->empty() || !engine::Resources::TemplateExists(*font)) {
            engine::Log::Error(
                "[TAVIK::LanguageSettings] Apply:: the font template \"{}\" of \"{}\" does not exist; the language "
                "stays",
                *font, row->language);
            return;
        }
    }
    // Fonts go first because setLanguage makes the localized widgets redraw, and they should find
    // the new fonts in place by then.
    if (const FontReplacer& replace = ReplacerSlot()) {
        replace(fontHeader, row->fontHeader);
        replace(fontNormal, row->fontNormal);
        replace(fontNumber, row->fontNumber);
    }
    LocalizationTable* table = LocalizationTable::Current();
    if (!table)
        return;
    // The rows and the table's columns are separate lists and can differ. A row "fr" with columns
    // "en" and "de" gets its own fonts but the texts of "en"; a table without columns is left
    // alone.
    const std::vector<std::string> columns = table->languages();
    if (std::find(columns.begin(), columns.end(), row->language) != columns.end())
        table->setLanguage(row->language);
    else if (!columns.empty())
        table->setLanguage(columns.front());
}

void LanguageSettings::SetFontReplacer(FontReplacer replacer) {
    ReplacerSlot() = std::move(replacer);
}

}  // namespace Tavik
