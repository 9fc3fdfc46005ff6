// Choosing a language changes every text a player sees, and the fonts with it: the title and its
// options through the language button, every panel, and the level start, play and the pause panel.
// Each text must also fit its box without shrinking far below its size.
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/graphics/Font.h"
#include "engine/widgets/Csv.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/WidgetFont.h"
#include "game/GameFixture.h"
#include "game/screens/PanelType.h"
#include "ui/localization/LanguageSettings.h"
#include "ui/panels/PanelTemplates.h"

namespace {

namespace fs = std::filesystem;
using engine::widgets::Label;

class LanguageSwitchTest : public GameTest {
protected:
    /// Where a text of the table comes from.
    struct Source {
        std::string key;
        std::size_t column;  ///< 1 for the first language
    };

    LanguageSwitchTest() {
        std::ifstream in(fs::path(GORPY_CONTENT_DIR) / "localization/Localization.csv", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto cells = engine::widgets::ParseCsv(text);
        languages.assign(cells.front().begin() + 1, cells.front().end());
        // Texts with "{0}" items are patterns in which an item stands for any text.
        const std::regex special(R"([.^$|()\[\]*+?\\])");
        const std::regex item(R"(\{[0-9](:[^}]*)?\})");
        for (std::size_t r = 1; r < cells.size(); ++r) {
            const auto& row = cells[r];
            for (std::size_t c = 1; c < row.size(); ++c) {
                if (std::regex_search(row[c], item))
                    patterns.push_back(
                        {std::regex(std::regex_replace(std::regex_replace(row[c], special, R"(\$&)"), item, "(.+)")),
                         {row.front(), c}});
                else
                    exact.emplace(row[c], Source{row.front(), c});
            }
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

    /// The table's texts that a text reads as.
    std::vector<Source> ReadsAs(const std::string& text) const {
        std::vector<Source> sources;
        for (auto [at, end] = exact.equal_range(text); at != end; ++at)
            sources.push_back(at->second);
        for (const auto& [pattern, source] : patterns)
            if (std::regex_match(text, pattern))
                sources.push_back(source);
        return sources;
    }

    /// Every text on screen is in the current language and fits its box, and every label that
    /// follows the language draws with the language's own fonts.
    void ExpectAllIn(const std::string& language, const std::string& where) {
        ASSERT_EQ(engine::widgets::Localization::language(), language);
        const auto column =
            static_cast<std::size_t>(std::find(languages.begin(), languages.end(), language) - languages.begin() + 1);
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
            const std::string path = where + ": " + label->object().Path();
            // A text of another language left on screen reads as another language's text of a key
            // and not as this language's text of the same key.
            const std::vector<Source> sources = ReadsAs(label->text);
            for (const Source& source : sources) {
                const bool ours = std::any_of(sources.begin(), sources.end(), [&](const Source& s) {
                    return s.key == source.key && s.column == column;
                });
                if (source.column != column && !ours)
                    ADD_FAILURE() << path << " shows \"" << label->text << "\", the " << languages[source.column - 1]
                                  << " text of " << source.key << ", in " << language;
            }
            // A text shrunk far below its size to fit is a translation to shorten.
            EXPECT_TRUE(label->fits() && label->usedFontSize() >= 0.7f * static_cast<float>(label->fontSize))
                << path << " cannot fit \"" << label->text << "\" in " << language << " (size " << label->usedFontSize()
                << " of " << label->fontSize << ")";
            const std::string& font = label->font.path();
            const std::string* own = font == settings.fontHeader   ? &row->fontHeader
                                     : font == settings.fontNormal ? &row->fontNormal
                                                                   : nullptr;
            if (own) {
                EXPECT_EQ(label->face()->path().filename(), fileOf(*own)) << path << " in " << language;
            }
        }
        EXPECT_GT(shown, 5) << where << " in " << language;
    }

    /// The title scene with the day's calendar put away.
    void StartTitle() {
        GameData::instance().SetLastClearedLevel(2, true);
        engine.LoadSceneNow("Title");
        ASSERT_TRUE(WaitFor([this] { return TopType() == "attend"; }, 3));
        nav().PopPanel();
        Frames(2);
    }

    std::vector<std::string> languages;
    std::multimap<std::string, Source> exact;
    std::vector<std::pair<std::regex, Source>> patterns;
};

TEST_F(LanguageSwitchTest, TheLanguageButtonOfTheOptionsTurnsEveryTextOfTheTitle) {
    StartTitle();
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
        ExpectAllIn(settings.GetLanguageCode(), "options");
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LanguageSwitchTest, EveryPanelSpeaksEveryLanguage) {
    StartTitle();
    Tavik::LanguageSettings& settings = Tavik::LanguageSettings::instance();
    for (const std::string& language : settings.GetLanguageCodes()) {
        settings.SetLanguageCode(language);
        for (const auto& panel : Tavik::PanelTemplates::instance().templates) {
            if (panel.name == PanelType::STAGE_START)
                continue;  // the in-game screen's own
            ASSERT_TRUE(nav().PushPanel(panel.name)) << panel.name;
            Seconds(0.6);
            if (TopType() != panel.name)
                continue;  // an ad panel closes at once without an ad
            ExpectAllIn(language, panel.name);
            nav().PopPanel();
            Frames(2);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LanguageSwitchTest, TheLevelStartPlayAndPauseSpeakTheChosenLanguage) {
    for (const char* language : {"ko", "de"}) {
        Tavik::LanguageSettings::instance().SetLanguageCode(language);
        Start();
        ASSERT_EQ(TopType(), "stage_start");
        ExpectAllIn(language, "level start");
        ASSERT_TRUE(WaitForAim());
        ExpectAllIn(language, "play");
        nav().PushPanel("pause");
        Seconds(1);
        ExpectAllIn(language, "pause");
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
