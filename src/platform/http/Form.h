#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::http {

/// The fields of a form POST: named texts and, optionally, files. It encodes itself URL-encoded
/// while it holds only texts and as multipart form data once a file is added; `contentType()` and
/// `data()` always agree with each other.
class Form {
public:
    struct Field {
        std::string name;
        std::string value;  ///< the text, or the file's bytes
        std::string fileName;
        std::string mimeType;
        bool isFile = false;
    };

    Form();

    /// Adds a text field; a name may repeat, and every copy is sent.
    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);
    /// Adds a file field. An empty mime type sends "application/octet-stream".
    void AddBinaryData(std::string name, std::vector<std::uint8_t> bytes, std::string fileName = "file.dat",
                       std::string mimeType = {});

    const std::vector<Field>& fields() const { return entries; }
    /// The value of the first text field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    bool HasFiles() const;

    /// "application/x-www-form-urlencoded", or "multipart/form-data; boundary=..." with files.
    std::string contentType() const;
    /// The encoded body.
    std::string data() const;

private:
    std::vector<Field> entries;
    std::string boundary;
};

/// `text` escaped for a form or a query: letters, digits and "-_.*" stand, a blank becomes "+",
/// every other byte "%XX".
std::string FormEscape(std::string_view text);
/// `text` escaped for an address part: letters, digits and "-_.~" stand, every other byte "%XX".
std::string UrlEscape(std::string_view text);

}  // namespace platform::http
