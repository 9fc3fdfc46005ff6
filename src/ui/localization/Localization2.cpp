/*
 * Turns text written in the "@" and "|" grammar into the text to show, and can have the current
 * table read a language pack instead of its own data. Get cuts the text into lines, GetTextMulti
 * cuts a line into a format and arguments, and GetTextSingle looks up each piece. Cutting comes
 * before lookup, so a "|" or "@" inside a text from the table is not interpreted again.
 */
#include "ui/localization/Localization2.h"

#include <utility>

#include "engine/core/Format.h"

namespace Tavik {

namespace {

constexpr std::string_view kLineSeparator = "|||";
constexpr char kArgumentSeparator = '|';
constexpr std::size_t kMostPieces = 9;  // a format and eight arguments

Localization2::PackagedFileReader& ReaderSlot() {
    static Localization2::PackagedFileReader reader;
    return reader;
}

// Cuts at every separator; empty parts count, so "a||b" has three pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        // The search runs left to right without overlap: "a||||b" cut at "|||" gives "a" and "|b",
        // and the second line then has an empty format.
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

}  // namespace

void Localization2::Describe(engine::Fields& fields) {
    fields("languagePackFilepath", languagePackFilepath)("sheedId", sheedId)("workSheetName", workSheetName)(
        "sheetDownloadFilepath", sheetDownloadFilepath);
}

std::string Localization2::Get(std::string_view text) {
    // Text without "|" has neither arguments nor lines, so it skips the formatter and its braces
    // stay as written.
    if (text.find(kArgumentSeparator) == std::string_view::npos)
        return GetTextSingle(text);
    if (text.find(kLineSeparator) == std::string_view::npos)
        return GetTextMulti(text);
    std::string result;
    bool first = true;
    for (const std::string_view line : Split(text, kLineSeparator)) {
        if (!first)
            result += '\n';
        first = false;
        result += GetTextMulti(line);
    }
    return result;
}

std::string Localization2::GetTextMulti(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, std::string_view(&kArgumentSeparator, 1));
    // A lone piece is not formatted either, so a table text with "{0}" keeps that item visible
    // when no argument is given. "@score|" has two pieces, the second an empty argument, and is
    // formatted.
    if (pieces.size() == 1 || pieces.size() > kMostPieces)
        return GetTextSingle(pieces.front());
    const std::string format = GetTextSingle(pieces.front());
    std::vector<std::string> arguments;
    arguments.reserve(pieces.size() - 1);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        arguments.push_back(GetTextSingle(pieces[i]));
    // The arguments refer to the texts above, which outlive the call.
    const std::vector<engine::FormatArg> list(arguments.begin(), arguments.end());
    return engine::FormatList(format, list);
}

std::string Localization2::GetTextSingle(std::string_view text) {
    if (text.empty() || text.front() != '@')
        return std::string(text);
    LocalizationTable* table = LocalizationTable::Current();
    if (!table)
        return std::string(text);
    // Only a missing key falls back to the key itself; a key whose text is empty gives the empty
    // text.
    std::optional<std::string> found = table->Find(text);
    return found ? std::move(*found) : std::string(text);
}

bool Localization2::SetLoadFunction(bool /*force*/) {
    LocalizationTable* table = LocalizationTable::Current();
    if (!table || instance().languagePackFilepath.empty())
        return false;
    table->setLoader(&Localization2::loadFunction);
    return true;
}

// Neither step reads the table here. Both are done before the next lookup, which then loads
// through the pack loader if the settings name a pack, or else through the loader already in
// place.
void Localization2::ReloadData() {
    if (LocalizationTable* table = LocalizationTable::Current())
        table->MarkNotLoaded();
    SetLoadFunction(false);
}

std::optional<std::vector<std::uint8_t>> Localization2::loadFunction(std::string_view /*name*/) {
    // The reader and the path are taken at load time, so the reader may be supplied after this
    // loader is installed, as long as it comes before the table loads.
    const PackagedFileReader& reader = ReaderSlot();
    const std::string& path = instance().languagePackFilepath;
    if (!reader || path.empty())
        return std::nullopt;
    return reader(path, false);
}

void Localization2::SetPackagedFileReader(PackagedFileReader reader) {
    ReaderSlot() = std::move(reader);
}

}  // namespace Tavik
