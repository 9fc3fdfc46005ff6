// The shipped content as a whole: every settings asset, template and scene loads, and everything
// that they or the code name exists: sprites, clips, sounds, templates, text keys in every
// language, and a glyph for every character of every text in the fonts its language uses.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/Csv.h"
#include "engine/widgets/WidgetFont.h"
#include "game/GameFixture.h"
#include "game/data/GameSettings.h"
#include "game/prototype/PrototypeComponents.h"
#include "game/screens/widgets/NavigationWidgetComponents.h"
#include "platform/PlatformComponents.h"
#include "services/ServiceKeys.h"
#include "services/achievements/AchieveItems.h"
#include "services/time/NTPServers.h"
#include "storage/convert/CipherSettings.h"
#include "ui/localization/LanguageSettings.h"
#include "ui/localization/UILocalize2.h"
#include "ui/panels/PanelBackdropTemplates.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/SceneInfo.h"

namespace {

namespace fs = std::filesystem;
using engine::widgets::Label;
using engine::widgets::WidgetFont;

/// Everything a record names, gathered by walking its fields: the assets (kind and path) and every
/// text field, nested records and lists included.
class Names : public engine::Fields {
public:
    // One asset a record points at. Whether it exists is settled during the walk, while the slot
    // is at hand, so the caller can report it later without the record.
    struct Asset {
        std::string kind;
        std::string path;
        bool exists;
    };
    std::vector<Asset> assets;
    std::vector<std::string> texts;
    /// The sounds named by item (the UI sound triggers' `itemId`).
    std::vector<std::string> sounds;
    /// The labels it points at.
    std::vector<Label*> labels;

    // The empty overloads take the kinds of field that cannot name anything, such as numbers,
    // vectors and colors.
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, std::int64_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, double&) override {}
    // Every string is kept, empty ones too, since any text may hold keys, which KeysIn picks out
    // later. The field's name matters only for sounds: a filled `itemId` lands in both lists, an
    // empty one counts as no sound.
    void Field(std::string_view name, std::string& value) override {
        texts.push_back(value);
        if (name == "itemId" && !value.empty())
            sounds.push_back(value);
    }
    void Field(std::string_view, glm::vec2&) override {}
    void Field(std::string_view, glm::vec3&) override {}
    void Field(std::string_view, glm::vec4&) override {}
    void Field(std::string_view, glm::quat&) override {}
    void Field(std::string_view, engine::Color&) override {}
    void Field(std::string_view, engine::IntegerSlot) override {}
    // Only references to labels are kept; a null or any other target fails the cast and is
    // dropped. The target itself is not described here, so objects that refer to each other cannot
    // make the walk run in circles.
    void Field(std::string_view, engine::RefSlot slot) override {
        if (auto* label = dynamic_cast<Label*>(slot.get()))
            labels.push_back(label);
    }
    // Elements are described into this same collector and are handed the list's own name.
    void Field(std::string_view name, engine::ListSlot slot) override {
        for (std::size_t i = 0; i < slot.size(); ++i)
            slot.element(*this, i, name);
    }
    // A nested record adds to the same flat lists, so its names count as those of the record
    // around it.
    void Field(std::string_view, engine::StructSlot slot) override { slot.describe(*this); }
    // A null or empty path means that no asset is chosen and is no error. A slot without a
    // `resolve` function offers nothing to ask, so its asset is recorded as existing.
    void Field(std::string_view, engine::AssetSlot slot) override {
        if (slot.path && !slot.path->empty())
            assets.push_back({std::string(slot.kind), *slot.path, !slot.resolve || slot.resolve()});
    }
};

/// The keys of the localization grammar in a text: pieces between "|" that begin with "@".
std::vector<std::string> KeysIn(const std::string& text) {
    // For example "Stage |@menu.title|@" gives only "@menu.title": the first piece has no "@" and
    // the last is a bare "@". The "@" stays on the key, because the table is searched with it. A
    // piece with a space before the "@" is plain text.
    std::vector<std::string> keys;
    std::string piece;
    std::istringstream pieces(text);
    while (std::getline(pieces, piece, '|'))
        if (piece.size() > 1 && piece.front() == '@')
            keys.push_back(piece);
    return keys;
}

// Reads the file byte for byte; binary mode keeps line ends as they are on every platform. A file
// that cannot be opened gives an empty string, not an exception.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The localization table as shipped: the language codes and, for each key, a text a column.
struct Table {
    // The key column is left out of both members, so `rows[key][i]` is the text in `languages[i]`.
    // Code that walks the two together depends on this shared index.
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>> rows;

    static Table Read() {
        const auto cells =
            engine::widgets::ParseCsv(ReadText(fs::path(GORPY_CONTENT_DIR) / "localization/Localization.csv"));
        Table table;
        // The first row is the header, which must be there with at least its key cell; the cells
        // after that one are the language codes.
        table.languages.assign(cells.front().begin() + 1, cells.front().end());
        // Rows may differ in length and are stored as they come; the text test compares their
        // length with the number of languages. If a key occurs twice, the later row replaces the
        // earlier one.
        for (std::size_t r = 1; r < cells.size(); ++r)
            table.rows[cells[r].front()] = std::vector<std::string>(cells[r].begin() + 1, cells[r].end());
        return table;
    }
    bool Has(const std::string& key) const { return rows.contains(key); }
};

// GoogleTest builds a new fixture for each test, so the table is read afresh and `labels` starts
// empty every time.
class ContentAssetsTest : public GameTest {
protected:
    // Runs before the test body, so these component types are registered before a test loads its
    // first template or scene.
    ContentAssetsTest() {
        engine::ComponentTypes& types = engine::ComponentTypes::Shared();
        engine::RegisterAudioComponents(types);
        platform::RegisterPlatformComponents(types);
        RegisterNavigationWidgetComponents(types);
        P3::RegisterPrototypeComponents(types);
    }

    /// Walks every component of an object and its children.
    static void Walk(engine::Object& object, const std::function<void(engine::Component&)>& visit) {
        // Depth first: an object's own components are visited before those of its children.
        for (engine::Component* component : object.components())
            visit(*component);
        for (engine::Object* child : object.children())
            Walk(*child, visit);
    }

    /// Every file under a content folder with an extension, as resource paths without it.
    static std::vector<std::string> ResourcePaths(const std::string& folder, const std::string& extension) {
        // For example templates/UI/Panels/Review.yaml becomes "UI/Panels/Review", the form that
        // LoadTemplate is given. The extension is compared with its dot, so callers pass ".yaml".
        // A folder that does not exist makes the iterator throw.
        const fs::path root = fs::path(GORPY_CONTENT_DIR) / folder;
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
        // The order of a directory walk is unspecified; sorting makes the order of loading and of
        // failures the same on every machine.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    /// Checks what a component names; `where` says whose it is in a failure.
    void Check(engine::Component& component, const std::string& where) {
        // The component describes itself into a fresh collector, and each list is then checked in
        // turn. The checks are EXPECTs, so one run reports all that is wrong with a component and
        // goes on to the next.
        Names names;
        component.Describe(names);
        for (const Names::Asset& asset : names.assets)
            EXPECT_TRUE(asset.exists) << where << " names the missing " << asset.kind << " " << asset.path;
        // Set by any key, even one the table lacks, so that the font check at the end still runs.
        bool localized = false;
        for (const std::string& text : names.texts) {
            for (const std::string& key : KeysIn(text)) {
                EXPECT_TRUE(table.Has(key)) << where << " names the text key " << key << ", which the table lacks";
                localized = true;
            }
        }
        for (const std::string& sound : names.sounds)
            EXPECT_TRUE(engine::Audio::Get().HasItem(sound)) << where << " plays the missing sound " << sound;
        // This component may hold its key without the "@", which KeysIn would pass over, so the
        // key is brought to the table's form first: "menu.ok" becomes "@menu.ok". The test for an
        // empty key must come before `front()`.
        if (auto* localize = dynamic_cast<Tavik::UILocalize2*>(&component); localize && !localize->key.empty()) {
            const std::string key = localize->key.front() == '@' ? localize->key : "@" + localize->key;
            EXPECT_TRUE(table.Has(key)) << where << " shows the text key " << key << ", which the table lacks";
            // The label it fills is found on its own object and not through a reference field, so
            // the walk over the fields cannot have gathered it that way.
            if (auto* label = component.object().GetComponent<Label>())
                names.labels.push_back(label);
            localized = true;
        }
        // A label that shows a localized text must take the fonts of the language.
        const Tavik::LanguageSettings& languages = Tavik::LanguageSettings::instance();
        // The three fonts here are the reference fonts of the settings, not those of one language.
        // A label on any other font would keep that font when the language changes.
        if (localized) {
            for (const Label* label : names.labels) {
                const std::string& font = label->font.path();
                EXPECT_TRUE(font == languages.fontHeader || font == languages.fontNormal ||
                            font == languages.fontNumber)
                    << where << " shows a localized text on " << label->object().Path() << " in the font \"" << font
                    << "\", which does not follow the language";
            }
        }
    }

    // Holds copies of the strings, so an entry does not depend on the label or its template
    // staying loaded.
    struct LabelText {
        std::string where;
        std::string text;
        std::string font;
    };
    Table table = Table::Read();
    std::vector<LabelText> labels;
};

TEST_F(ContentAssetsTest, EverySettingsAssetLoadsAndNamesWhatExists) {
    // The settings files and the classes that read them; a file that nothing reads is a fault too.
    struct Layers : engine::Settings {
        // A small reader for the Layers file, which describes the one field it takes from it.
        std::vector<std::string> names;
        void Describe(engine::Fields& f) override { f("names", names); }
    };
    // Static, so the readers below can use these objects without capturing them and return
    // references that stay valid.
    static Layers layers;
    static Tavik::CipherSettings cipher;
    static engine::SoundIndex sounds;
    // The key must equal the file's path under settings without the extension, as ResourcePaths
    // gives it. A new settings file needs an entry here, or the loop below reports it.
    const std::map<std::string, std::function<engine::Settings&()>> readers = {
        {"AchieveItems", []() -> engine::Settings& { return Tavik::Achievement::AchieveItems::instance(); }},
        {"CipherSettings",
         []() -> engine::Settings& {
             // Reading and validating both happen when the reader is called inside the `try`
             // below, so an exception from either is reported under the name of this file.
             engine::Resources::ReadSettings("CipherSettings", cipher);
             cipher.Validate();
             return cipher;
         }},
        {"GameSettings", []() -> engine::Settings& { return GameSettings::instance(); }},
        {"LanguageSettings", []() -> engine::Settings& { return Tavik::LanguageSettings::instance(); }},
        {"Layers",
         []() -> engine::Settings& {
             engine::Resources::ReadSettings("Layers", layers);
             return layers;
         }},
        {"NTPServers", []() -> engine::Settings& { return Tavik::NTPServers::instance(); }},
        {"PanelBackdropTemplates", []() -> engine::Settings& { return Tavik::PanelBackdropTemplates::instance(); }},
        {"PanelTemplates", []() -> engine::Settings& { return Tavik::PanelTemplates::instance(); }},
        {"SceneInfos", []() -> engine::Settings& { return Tavik::SceneInfos::instance(); }},
        {"ServiceKeys", []() -> engine::Settings& { return Tavik::ServiceKeys::instance(); }},
        {"SoundIndex",
         []() -> engine::Settings& {
             // Fills the `sounds` object that is searched for sound files after the loop, so that
             // search has to stay behind the loop.
             engine::Resources::ReadSettings("SoundIndex", sounds);
             return sounds;
         }},
    };
    const std::vector<std::string> files = ResourcePaths("settings", ".yaml");
    // With no files the loop would check nothing and the test would pass, hence the ASSERT.
    ASSERT_FALSE(files.empty());
    for (const std::string& name : files) {
        const auto reader = readers.find(name);
        if (reader == readers.end()) {
            ADD_FAILURE() << "settings/" << name << ".yaml is read by nothing this test knows";
            continue;
        }
        // An exception ends the check of this one file; the remaining files are still read.
        try {
            Names names;
            reader->second().Describe(names);
            for (const Names::Asset& asset : names.assets)
                EXPECT_TRUE(asset.exists)
                    << "settings/" << name << " names the missing " << asset.kind << " " << asset.path;
            for (const std::string& text : names.texts)
                for (const std::string& key : KeysIn(text))
                    EXPECT_TRUE(table.Has(key)) << "settings/" << name << " names the missing text key " << key;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "settings/" << name << ": " << e.what();
        }
    }
    // A sound's `file` is relative to the content folder and includes its extension, unlike the
    // paths of templates.
    for (const engine::SoundCategory& category : sounds.categories)
        for (const engine::SoundItem& item : category.items)
            EXPECT_TRUE(fs::is_regular_file(fs::path(GORPY_CONTENT_DIR) / item.file))
                << "the sound " << item.name << " plays the missing file " << item.file;
    // The fonts are paths of templates, so they are looked up as templates and not as files.
    for (const Tavik::LanguageSetting& row : Tavik::LanguageSettings::instance().settings)
        for (const std::string* font : {&row.fontHeader, &row.fontNormal, &row.fontNumber})
            EXPECT_TRUE(engine::Resources::TemplateExists(*font))
                << "the language " << row.language << " uses the missing font " << *font;
    // The message is evaluated only when the expectation fails, so `front()` is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentAssetsTest, EveryTemplateAndSceneLoadsAndNamesWhatExists) {
    const std::vector<std::string> templates = ResourcePaths("templates", ".yaml");
    // A lower bound and not an exact count: templates can be added freely, while a wrong or nearly
    // empty folder still fails.
    ASSERT_GT(templates.size(), 50u);
    for (const std::string& path : templates) {
        try {
            Walk(engine::Resources::LoadTemplate(path),
                 [&](engine::Component& c) { Check(c, "templates/" + path + ".yaml, " + c.object().Path()); });
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    for (const std::string& key : ResourcePaths("scenes", ".yaml")) {
        try {
            // One frame runs before the walk, so the objects are checked after an update and not
            // straight after loading.
            engine.LoadSceneNow(key);
            Frames(1);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "scenes/" << key << ".yaml: " << e.what();
            // Without this the walk would check whatever scene is current and blame it on this
            // key.
            continue;
        }
        for (engine::Object* root : scene().roots())
            Walk(*root, [&](engine::Component& c) { Check(c, "scenes/" + key + ".yaml, " + c.object().Path()); });
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentAssetsTest, WhatTheCodeNamesExists) {
    // Text keys and sounds that the code names by their literal names.
    const std::regex key(R"re("(@[a-z][A-Za-z0-9_]*(\.[A-Za-z0-9_]+)+)")re");
    // The quotes belong to the match and group 1 is the name between them. "SFX_Hit" matches,
    // while a bare prefix such as "SFX_" does not, since at least one character must follow it.
    // The delimiter `re` is needed because the pattern itself contains a parenthesis followed by a
    // quote.
    const std::regex sound(R"re("((SFX|UI|BGM)_[A-Za-z0-9_]+)")re");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(GORPY_SOURCE_DIR)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        ++files;
        // Comments name things too, but only the code counts.
        std::string code;
        std::istringstream lines(ReadText(entry.path()));
        // Blank lines are kept, and the test for them must come first: `compare` would throw if
        // given the position `npos`.
        for (std::string line; std::getline(lines, line);)
            if (line.find_first_not_of(' ') == std::string::npos ||
                line.compare(line.find_first_not_of(' '), 2, "//") != 0)
                code += line + "\n";
        const std::string where = fs::relative(entry.path(), GORPY_SOURCE_DIR).generic_string();
        // A key needs a dot to match: "@menu.ok" is checked, "@menu" is not. The iterators point
        // into `code`, which must therefore outlive the loop.
        for (std::sregex_iterator m(code.begin(), code.end(), key), end; m != end; ++m)
            EXPECT_TRUE(table.Has((*m)[1])) << where << " names the text key " << (*m)[1] << ", which the table lacks";
        for (std::sregex_iterator m(code.begin(), code.end(), sound), end; m != end; ++m)
            EXPECT_TRUE(engine::Audio::Get().HasItem((*m)[1]))
                << where << " plays " << (*m)[1] << ", which the sound index lacks";
    }
    // Guards against a source folder so empty that the scan proves nothing.
    EXPECT_GT(files, 100);
    // Clips that the result and review panels play by the number of stars.
    const auto clips = [](const std::string& panel) {
        // Only the last part of each clip's path is kept, to compare with bare clip names. A panel
        // without an Animation gives an empty set, so every star is then reported by its number.
        std::set<std::string> names;
        if (auto* anim = engine::Resources::LoadTemplate(panel).Find("Window/Stars")->GetComponent<engine::Animation>())
            for (const engine::ClipAsset& clip : anim->clips)
                names.insert(fs::path(clip.path()).filename().string());
        return names;
    };
    const std::set<std::string> clear = clips("UI/Panels/StageClear");
    // Zero stars has a clip too, so the names run from LAni_Clear_Star_00 to LAni_Clear_Star_03,
    // padded to two digits.
    for (int star = 0; star <= 3; ++star)
        EXPECT_TRUE(clear.contains(fmt::format("LAni_Clear_Star_{:02}", star))) << star;
    const std::set<std::string> review = clips("UI/Panels/Review");
    // A review starts at one star: LAni_review_star01 to LAni_review_star05.
    for (int star = 1; star <= 5; ++star)
        EXPECT_TRUE(review.contains(fmt::format("LAni_review_star{:02}", star))) << star;
    // The next piece and the ball missions show the icon of a grade by its number.
    for (int grade = 1; grade <= 7; ++grade)
        EXPECT_TRUE(engine::Resources::AssetExists("sprite", "hud/icon_gorpy" + std::to_string(grade))) << grade;
}

TEST_F(ContentAssetsTest, EveryTextIsInEveryLanguageAndItsFontsDrawEveryCharacter) {
    const Tavik::LanguageSettings& settings = Tavik::LanguageSettings::instance();
    ASSERT_FALSE(settings.settings.empty());
    ASSERT_FALSE(table.rows.empty());
    for (const auto& [key, texts] : table.rows) {
        EXPECT_EQ(texts.size(), table.languages.size()) << key << " has a text for each language";
        // Bounded by both lengths, so a row that is too short or too long is still searched for
        // empty texts without reading past either list.
        for (std::size_t i = 0; i < texts.size() && i < table.languages.size(); ++i)
            EXPECT_FALSE(texts[i].empty()) << key << " has no text in " << table.languages[i];
    }

    // The faces a font template draws with: its own and those it falls back to.
    const auto faces = [](const std::string& fontTemplate) {
        // The template's own face comes first, then each fallback in turn until there is none. A
        // template without a WidgetFont gives an empty chain.
        std::vector<std::shared_ptr<engine::gfx::Font>> chain;
        if (auto* font = engine::Resources::LoadTemplate(fontTemplate).GetComponent<WidgetFont>())
            for (auto face = font->face(); face; face = face->fallback())
                chain.push_back(face);
        return chain;
    };
    const auto missing = [](const std::vector<std::shared_ptr<engine::gfx::Font>>& chain, const std::string& text) {
        // Returns the code points that no face of the chain has, or "" when all can be drawn. A
        // text with "é" and no face for it gives " U+00E9", once for each occurrence. Comparing
        // the result with "" makes a failure print the list.
        std::vector<char32_t> characters;
        engine::gfx::DecodeUtf8(text, characters);
        std::string lacking;
        for (char32_t c : characters) {
            // Line breaks lay out the text and are not drawn, so a font needs no glyph for them.
            if (c == U'\n' || c == U'\r')
                continue;
            // One face with the glyph is enough. For an empty chain `none_of` is true, so every
            // character counts as lacking.
            if (std::none_of(chain.begin(), chain.end(), [c](const auto& face) { return face->HasGlyph(c); }))
                lacking += fmt::format(" U+{:04X}", static_cast<unsigned>(c));
        }
        return lacking;
    };

    // The labels that name one of the reference fonts follow the language; gather them all.
    for (const std::string& path : ResourcePaths("templates", ".yaml"))
        Walk(engine::Resources::LoadTemplate(path), [&](engine::Component& c) {
            // Labels of every font are gathered once, ahead of the loop over the languages; the
            // loops below pick those they need by font.
            if (auto* label = dynamic_cast<Label*>(&c))
                labels.push_back(
                    {"templates/" + path + ".yaml, " + c.object().Path(), label->text, label->font.path()});
        });
    const std::set<std::string> references = {settings.fontHeader, settings.fontNormal, settings.fontNumber};

    for (const Tavik::LanguageSetting& row : settings.settings) {
        const auto column = std::find(table.languages.begin(), table.languages.end(), row.language);
        ASSERT_NE(column, table.languages.end()) << "the table has no column for " << row.language;
        // The position among the languages is also the index into each row's texts. With the
        // languages "en", "ko" the code "ko" gives 1, so `texts[1]` is read. The ASSERT above
        // keeps an unknown code from giving an index past the end.
        const auto at = static_cast<std::size_t>(column - table.languages.begin());
        for (const std::string* font : {&row.fontHeader, &row.fontNormal, &row.fontNumber}) {
            // Found once for each font, since loading and following the chain again for each text
            // would repeat the same work.
            const auto chain = faces(*font);
            ASSERT_FALSE(chain.empty()) << *font << " of " << row.language << " is no font";
            for (const auto& [key, texts] : table.rows) {
                // Rows that are too short were reported above and are only skipped here.
                if (at < texts.size()) {
                    EXPECT_EQ(missing(chain, texts[at]), "")
                        << *font << " cannot draw the " << row.language << " text of " << key << ": " << texts[at];
                }
            }
            for (const LabelText& label : labels) {
                // Such a label is tested with all three fonts of the language, whichever reference
                // font it names, so its text must be drawable in each of them.
                if (references.contains(label.font)) {
                    EXPECT_EQ(missing(chain, label.text), "")
                        << *font << " of " << row.language << " cannot draw " << label.where << ": " << label.text;
                }
            }
        }
    }
    // Labels with a font of their own keep it in every language.
    for (const LabelText& label : labels) {
        // A label that names no font is passed over. If the named template is no font, its chain
        // is empty and any character other than a line break makes this fail.
        if (!label.font.empty() && !references.contains(label.font)) {
            EXPECT_EQ(missing(faces(label.font), label.text), "") << label.where << ": " << label.text;
        }
    }
}

}  // namespace
