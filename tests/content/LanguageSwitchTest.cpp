// Choosing a language changes every text a player sees, and the fonts with it: the title and its
// options through the language button, and the level start, the playing screen and the pause panel.
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/graphics/Font.h"
#include "engine/widgets/Csv.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/WidgetFont.h"
#include "game/GameFixture.h"
#include "ui/localization/LanguageSettings.h"

namespace {

namespace fs = std::filesystem;
using engine::widgets::Label;

/// A text of the table as a pattern: its "{0}" items stand for any text.
std::regex Pattern(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    static const std::regex item(R"(\{[0-9](:[^}]*)?\})");
    return std::regex(std::regex_replace(std::regex_replace(text, special, R"(\$&)"), item, "(.+)"));
}

class LanguageSwitchTest : public GameTest {
protected:
    LanguageSwitchTest() {
        std::ifstream in(fs::path(GORPY_CONTENT_DIR) / "localization/Localization.csv", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto cells = engine::widgets::ParseCsv(text);
        languages.assign(cells.front().begin() + 1, cells.front().end());
        rows.assign(cells.begin() + 1, cells.end());
        for (const auto& cells : rows) {
            patterns.emplace_back();
            for (const std::string& cell : cells)
                patterns.back().push_back(Pattern(cell));
        }
    }

    /// The labels a player sees now.
    std::vector<Label*> Shown() {
        std::vector<Label*> shown;
        for (engine::Object* root : scene().roots())
            for (Label* label : root->GetComponentsInChildren<Label>())
                if (label->object().activeInHierarchy() && label->enabled() && !label->text.empty())
                    shown.push_back(label);
        return shown;
    }

    /// Every text on screen is in the current language, and every label that follows the language
    /// draws with the language's own fonts.
    void ExpectAllIn(const std::string& language) {
        ASSERT_EQ(engine::widgets::Localization::language(), language);
        const auto column = std::find(languages.begin(), languages.end(), language) - languages.begin() + 1;
        const Tavik::LanguageSettings& settings = Tavik::LanguageSettings::instance();
        const Tavik::LanguageSetting* row = settings[language];
        ASSERT_TRUE(row);
        const auto fileOf = [](const std::string& fontTemplate) {
            return engine::Resources::LoadTemplate(fontTemplate)
                .GetComponent<engine::widgets::WidgetFont>()
                ->face()
                ->path()
                .filename();
        };
        int shown = 0;
        for (Label* label : Shown()) {
            ++shown;
            // A text of another language left on screen: it reads as one language's text of a key
            // but not as this language's.
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const auto& cells = rows[r];
                for (std::size_t other = 1; other < cells.size(); ++other) {
                    if (static_cast<std::ptrdiff_t>(other) == column || cells[other] == cells[column])
                        continue;
                    if (std::regex_match(label->text, patterns[r][other]) &&
                        !std::regex_match(label->text, patterns[r][column]))
                        ADD_FAILURE() << label->object().Path() << " shows \"" << label->text << "\", the "
                                      << languages[other - 1] << " text of " << cells[0] << ", in " << language;
                }
            }
            const std::string& font = label->font.path();
            const std::string* own = font == settings.fontHeader   ? &row->fontHeader
                                     : font == settings.fontNormal ? &row->fontNormal
                                                                   : nullptr;
            if (own) {
                EXPECT_EQ(label->face()->path().filename(), fileOf(*own))
                    << label->object().Path() << " in " << language;
            }
        }
        EXPECT_GT(shown, 5) << language;
    }

    std::vector<std::string> languages;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<std::regex>> patterns;
};

TEST_F(LanguageSwitchTest, TheLanguageButtonOfTheOptionsTurnsEveryTextOfTheTitle) {
    GameData::instance().SetLastClearedLevel(2, true);
    engine.LoadSceneNow("Title");
    ASSERT_TRUE(WaitFor([this] { return TopType() == "attend"; }, 3));
    nav().PopPanel();
    Frames(2);
    nav().PushPanel("option");
    Seconds(0.6);
    Tavik::LanguageSettings& settings = Tavik::LanguageSettings::instance();
    const std::vector<std::string> codes = settings.GetLanguageCodes();
    ASSERT_EQ(codes.size(), 5u);
    engine::Object* button = nav().topPanel()->object().Find("Window/Language/Button");
    ASSERT_TRUE(button);
    for (std::size_t press = 0; press <= codes.size(); ++press) {
        Tap(*button);
        Frames(2);
        const std::string now = settings.GetLanguageCode();
        SCOPED_TRACE(now);
        ExpectAllIn(now);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LanguageSwitchTest, TheLevelStartPlayAndPauseSpeakTheChosenLanguage) {
    for (const char* language : {"ko", "de"}) {
        SCOPED_TRACE(language);
        Tavik::LanguageSettings::instance().SetLanguageCode(language);
        Start();
        ASSERT_EQ(TopType(), "stage_start");
        ExpectAllIn(language);
        ASSERT_TRUE(WaitForAim());
        ExpectAllIn(language);
        nav().PushPanel("pause");
        Seconds(1);
        ExpectAllIn(language);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
