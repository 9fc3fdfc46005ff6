#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::widgets {

/// A comma-separated text that cannot be read: a quote left open.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads comma-separated rows. A field in double quotes may hold commas, line breaks and doubled
/// quotes ("" for one "); outside quotes a field is taken as it stands. Lines end with LF or CRLF;
/// a UTF-8 byte-order mark at the start and a last empty line are skipped. Throws `CsvError`
/// naming the line where an unclosed quote began.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

}  // namespace engine::widgets
