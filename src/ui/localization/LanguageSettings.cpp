#include "ui/localization/LanguageSettings.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "storage/device/EngineUtil.h"
#include "ui/localization/LocalizationTable.h"

namespace Tavik {

namespace {

struct Hooks {
    LanguageSettings::Preferences preferences;
    LanguageSettings::FontReplacer replaceFont;
    std::map<std::string, std::string, std::less<>> kept;  // stands in for the store until it is connected
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

std::string ReadPreference(std::string_view key) {
    Hooks& h = hooks();
    if (h.preferences.getString)
        return h.preferences.getString(key, "");
    const auto found = h.kept.find(key);
    return found == h.kept.end() ? std::string() : found->second;
}

void WritePreference(std::string_view key, std::string_view value) {
    Hooks& h = hooks();
    if (h.preferences.setString)
        h.preferences.setString(key, value);
    else
        h.kept[std::string(key)] = std::string(value);
}

}  // namespace

void LanguageSetting::Describe(engine::Fields& fields) {
    fields("language", language)("fontHeader", fontHeader)("fontNormal", fontNormal)("fontNumber", fontNumber);
}

void LanguageSettings::Describe(engine::Fields& fields) {
    fields("fontHeader", fontHeader)("fontNormal", fontNormal)("fontNumber", fontNumber)("settings", settings);
}

LanguageSettings& LanguageSettings::Instance() {
    return engine::Resources::LoadSettings<LanguageSettings>("LanguageSettings");
}

void LanguageSettings::Init() {
    const std::string stored = GetLanguageCode();
    if (stored.empty())
        SetLanguageCode(EngineUtil::GetLanguageCode());
    else
        Apply(stored);
}

std::string LanguageSettings::GetLanguageCode() {
    return ReadPreference(PF_KEY_LANGUAGE);
}

void LanguageSettings::SetLanguageCode(std::string_view language) {
    if (GetLanguageCode() == language)
        return;
    WritePreference(PF_KEY_LANGUAGE, language);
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
        engine::Log::Error("LanguageSettings lists no languages; \"{}\" is not applied", language);
        return;
    }
    const LanguageSetting* row = (*this)[language];
    if (!row)
        row = &settings.front();
    // Every font is checked before any is swapped, so that a faulty row leaves a consistent set.
    for (const std::string* font : {&row->fontHeader, &row->fontNormal, &row->fontNumber}) {
        if (font->empty() || !engine::Resources::TemplateExists(*font)) {
            engine::Log::Error(
                "LanguageSettings: the font template \"{}\" of \"{}\" does not exist; the language stays", *font,
                row->language);
            return;
        }
    }
    if (const FontReplacer& replace = hooks().replaceFont) {
        replace(fontHeader, row->fontHeader);
        replace(fontNormal, row->fontNormal);
        replace(fontNumber, row->fontNumber);
    }
    LocalizationTable* table = LocalizationTable::Current();
    if (!table)
        return;
    const std::vector<std::string> columns = table->languages();
    if (std::find(columns.begin(), columns.end(), row->language) != columns.end())
        table->setLanguage(row->language);
    else if (!columns.empty())
        table->setLanguage(columns.front());
}

void LanguageSettings::SetPreferences(Preferences preferences) {
    hooks().preferences = std::move(preferences);
}

void LanguageSettings::SetFontReplacer(FontReplacer replacer) {
    hooks().replaceFont = std::move(replacer);
}

}  // namespace Tavik
