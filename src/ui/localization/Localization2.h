#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton/SingletonSO.h"
#include "ui/localization/LocalizationTable.h"

namespace Tavik {

/// The grammar in which every shown text is written, and the settings that can point the
/// localization table at a language pack.
///
/// Grammar: a piece beginning with "@" is a key of the current `LocalizationTable` and becomes its
/// text in the current language ("@" being part of the key; a key the table lacks stays as written).
/// "|" separates a format from up to eight arguments, which are resolved in turn and put into the
/// format's "{0}" to "{7}" items. "|||" separates lines, which are joined with a line feed. So
/// "@score|120|||@best|@you" is the score text with 120 in it, a line feed, and the best text
/// with the resolved "@you" in it.
///
/// `instance()` is the settings asset "Localization2".
class Localization2 : public SingletonSO<Localization2> {
public:
    /// Reads a data file packaged with the application, through its copy in persistent storage
    /// (`clean` deletes that copy first). None when the file cannot be read.
    using PackagedFileReader =
        std::function<std::optional<std::vector<std::uint8_t>>(std::string_view path, bool clean)>;

    /// A language pack among the packaged data files; empty keeps the table's own data.
    std::string languagePackFilepath;
    /// Where the authoring tools download the table from and save it; nothing at run time reads these.
    std::string sheedId;
    std::string workSheetName;
    std::string sheetDownloadFilepath = "content/localization/Localization.csv";

    void Describe(engine::Fields& fields) override;

    /// Resolves `text` in the grammar above. A format whose items ask for more arguments than the
    /// text carries, or that holds a lone brace, throws `engine::FormatError`: the fault is in the
    /// table or the caller's text, and braces meant literally must be doubled.
    static std::string Get(std::string_view text);
    /// One line: a format and its arguments cut at "|". Ten pieces or more give the first piece
    /// alone, resolved, and the rest is dropped.
    static std::string GetTextMulti(std::string_view text);
    /// One piece: an "@" key looked up, anything else unchanged.
    static std::string GetTextSingle(std::string_view text);

    /// Installs `loadFunction` as the table's loader when the settings name a language pack, and
    /// returns whether it did; otherwise changes nothing. `force` has no effect.
    static bool SetLoadFunction(bool force = false);
    /// Makes the table load again on its next lookup, then installs the pack loader as
    /// `SetLoadFunction` does.
    static void ReloadData();
    /// The pack loader: ignores the name the table asks for and reads `languagePackFilepath`
    /// through the packaged-file reader, keeping the persistent copy.
    static std::optional<std::vector<std::uint8_t>> loadFunction(std::string_view name);

    /// The program supplies the reader of packaged files; without one the pack loader reads nothing.
    static void SetPackagedFileReader(PackagedFileReader reader);
};

}  // namespace Tavik
