/*
 * Scans the text once, building a field, then a row, then the list of rows. Commas close fields
 * and line feeds close rows, while the inner loop for quoted fields takes both as plain text. Rows
 * are not padded, so their lengths can differ.
 */
#include "engine/widgets/Csv.h"

namespace engine::widgets {

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    int line = 1;
    std::size_t i = 0;
    // Tells a pending row from no row when the current field is empty, as after the comma in "a,".
    bool rowStarted = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };
    while (i < text.size()) {
        char c = text[i];
        // A quote opens a quoted field only while the field is empty; in a"b it is an ordinary
        // character.
        if (c == '"' && field.empty()) {
            // A quoted field, up to its closing quote.
            const int opened = line;
            ++i;
            for (;;) {
                if (i >= text.size())
                    throw CsvError("line " + std::to_string(opened) + ": a quoted field is not closed");
                char q = text[i];
                if (q == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (q == '\n')
                    ++line;
                field += q;
                ++i;
            }
            rowStarted = true;
            // The field stays open after its closing quote, so any text before the next comma is
            // appended to it.
            continue;
        }
        if (c == ',') {
            endField();
            rowStarted = true;
            ++i;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (c == '\n') {
            // A blank line between rows gives a row with one empty field.
            endRow();
            ++line;
            ++i;
            continue;
        }
        field += c;
        rowStarted = true;
        ++i;
    }
    if (rowStarted || !field.empty())
        endRow();
    return rows;
}

}  // namespace engine::widgets
