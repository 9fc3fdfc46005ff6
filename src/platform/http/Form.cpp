/*
 * Collects named texts and files and encodes them as one POST body, and provides the two
 * percent-escapings that go with it. Entries stay in the order they were added, and encoding
 * happens anew whenever the body is asked for. One test, whether an entry is a file, picks the
 * format for both the content type and the body, so a caller should read the two with no entry
 * added in between. The boundary is drawn once per form, which lets the header and the body name
 * the same one.
 */
#include "platform/http/Form.h"

#include <random>

namespace platform::http {
namespace {

// Works byte by byte, so a multi-byte UTF-8 character becomes several "%XX" groups. "a b&c" comes
// out as "a+b%26c" for a form and as "a%20b%26c" for an address.
std::string Escape(std::string_view text, std::string_view keep, bool blankAsPlus) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters for the hex lookup: byte 0xC3 gives indexes 12 and 3, so "%C3",
    // where a signed char could give a negative index.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           keep.find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ' && blankAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A part's name or file name goes between quotes in its header; a quote or a line break there
// would end the header early, so they are escaped.
std::string Quoted(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string FormEscape(std::string_view text) {
    return Escape(text, "-_.*", true);
}

std::string UrlEscape(std::string_view text) {
    return Escape(text, "-_.~", false);
}

Form::Form() {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    // The array's size is 63 with its terminating zero, so the last valid index is 61.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(alphabet)) - 2);
    boundary = "----form-";
    for (int i = 0; i < 32; ++i)
        boundary += alphabet[pick(device)];
}

void Form::AddField(std::string name, std::string value) {
    entries.push_back({std::move(name), std::move(value), {}, {}, false});
}

void Form::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

void Form::AddBinaryData(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                         std::string mimeType) {
    entries.push_back({std::move(name), std::string(bytes.begin(), bytes.end()), std::move(fileName),
                       mimeType.empty() ? "application/octet-stream" : std::move(mimeType), true});
}

// Files are skipped even when their name matches, and the caller gets a copy.
std::optional<std::string> Form::Find(std::string_view name) const {
    for (const auto& f : entries)
        if (!f.isFile && f.name == name)
            return f.value;
    return std::nullopt;
}

bool Form::HasFiles() const {
    for (const auto& f : entries)
        if (f.isFile)
            return true;
    return false;
}

std::string Form::contentType() const {
    return HasFiles() ? "multipart/form-data; boundary=" + boundary : "application/x-www-form-urlencoded";
}

std::string Form::data() const {
    std::string out;
    if (!HasFiles()) {
        for (const auto& f : entries) {
            // Even an entry with empty name and value writes "=", so only the first entry finds
            // the text empty.
            if (!out.empty())
                out += '&';
            out += FormEscape(f.name) + "=" + FormEscape(f.value);
        }
        return out;
    }
    for (const auto& f : entries) {
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=\"" + Quoted(f.name) + "\"";
        if (f.isFile)
            out += "; filename=\"" + Quoted(f.fileName) + "\"\r\nContent-Type: " + f.mimeType;
        else
            out += "\r\nContent-Type: text/plain; charset=utf-8";
        out += "\r\n\r\n";
        // The value goes in raw, since file bytes must arrive unchanged; the parts are told apart
        // by the boundary alone.
        out += f.value;
        out += "\r\n";
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

}  // namespace platform::http
