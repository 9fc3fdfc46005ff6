#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton/SingletonSO.h"

namespace Tavik {

/// One language the game offers, with the font templates that its labels use.
struct LanguageSetting {
    /// The code as it heads the localization table's column: lower case, "zh-cn" and "zh-tw" for
    /// the two Chinese scripts.
    std::string language;
    std::string fontHeader;
    std::string fontNormal;
    std::string fontNumber;

    void Describe(engine::Fields& fields);
};

/// The player's language: the languages on offer, the stored choice, and applying a language,
/// which swaps the fonts of every label and switches the localization table to its column (so that
/// every localized widget redraws).
///
/// `instance()` is the settings asset "LanguageSettings". The rows are authored with the content and
/// must name font templates among the resources.
class LanguageSettings : public SingletonSO<LanguageSettings> {
public:
    /// Where the choice is kept in the hashed preference store.
    static constexpr std::string_view PF_KEY_LANGUAGE = "_LANGUAGE";

    /// Makes a reference font of the widget toolkit forward to the font of a font template.
    using FontReplacer = std::function<void(std::string_view referenceFont, std::string_view fontTemplate)>;

    /// The widget toolkit's three reference fonts that the game's labels use, by name: headings,
    /// body text and numbers.
    std::string fontHeader;
    std::string fontNormal;
    std::string fontNumber;
    /// The languages, in the order the options screen offers them.
    std::vector<LanguageSetting> settings;

    void Describe(engine::Fields& fields) override;

    /// Applies the stored language once at start-up. With nothing stored (or a stored value that
    /// failed its check) the device's language is stored and applied instead; an empty device
    /// language leaves everything as it is.
    void Init();
    /// The stored code, or the empty text (also for a stored value that fails its check). A missing
    /// entry is stored empty by this read.
    std::string GetLanguageCode();
    /// Stores and applies `language`; the code already stored changes nothing and is not applied
    /// again.
    void SetLanguageCode(std::string_view language);
    /// The code of every row, in row order.
    std::vector<std::string> GetLanguageCodes() const;
    /// The first row whose code is exactly `language`, or nullptr.
    const LanguageSetting* operator[](std::string_view language) const;

    /// The program connects the widget toolkit's fonts; until then no font is swapped.
    static void SetFontReplacer(FontReplacer replacer);

private:
    /// Takes the row of `language`, or the first row when none has that code, without changing the
    /// stored code. Without rows, or when a font template of the row is missing, it logs and the
    /// present language and fonts stay.
    void Apply(std::string_view language);
};

}  // namespace Tavik
