/*
 * Edits one byte string in place, with each editing call returning the same object so that calls
 * can be chained. The shared buffer is bound to the first thread that asks for it and is emptied
 * at each request, so a reference to its text has to be copied before that thread asks again.
 * Requests from other threads get a buffer of their own, under the same rule.
 */
#include "foundation/text/StringOp.h"

#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"

namespace Tavik {
namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

StringOp StringOp::Create(int capacity) {
    StringOp op;
    op.sb.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    return op;
}

StringOp& StringOp::i() {
    static StringOp shared = Create(1024);
    static std::once_flag bound;
    static std::thread::id owner;
    // Runs once for the whole process, so the first caller becomes the owner for good, and later
    // callers only compare their id with it.
    std::call_once(bound, [] { owner = std::this_thread::get_id(); });
    if (std::this_thread::get_id() == owner) {
        shared.sb.clear();
        return shared;
    }
    engine::Log::Error("Execute from another thread.");
    // One buffer per thread, built on that thread's first request and reused afterwards, hence the
    // clearing below.
    thread_local StringOp own = Create(64);
    own.sb.clear();
    return own;
}

void StringOp::setCapacity(int capacity) {
    if (capacity < Length())
        throw std::out_of_range("StringOp capacity below its length");
    sb.reserve(static_cast<std::size_t>(capacity));
}

void StringOp::setLength(int length) {
    if (length < 0)
        throw std::out_of_range("StringOp length below zero");
    sb.resize(static_cast<std::size_t>(length));
}

StringOp& StringOp::Clear() {
    // Swapping with a temporary gives up the storage as well, so capacity reserved earlier is
    // gone; `i()` uses `clear()` instead to go on using its storage.
    std::string().swap(sb);
    return *this;
}

StringOp& StringOp::Remove(int startIndex, int length) {
    // Subtracting instead of adding `startIndex + length` avoids integer overflow. With 10 bytes,
    // start 8 and length 3, 8 > 7 throws.
    if (startIndex < 0 || length < 0 || startIndex > Length() - length)
        throw std::out_of_range("StringOp::Remove outside the text");
    sb.erase(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
    return *this;
}

StringOp& StringOp::Replace(std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty())
        throw std::invalid_argument("StringOp::Replace of an empty text");
    std::string out;
    out.reserve(sb.size());
    std::size_t at = 0;
    // The search resumes behind each match in the old text, so inserted text is never searched
    // again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t hit; (hit = sb.find(oldValue, at)) != std::string::npos; at = hit + oldValue.size()) {
        out.append(sb, at, hit - at);
        out += newValue;
    }
    out.append(sb, at);
    sb.swap(out);
    return *this;
}

StringOp& StringOp::ToLower() {
    for (char& c : sb) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return *this;
}

StringOp& StringOp::ToUpper() {
    for (char& c : sb) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return *this;
}

StringOp& StringOp::TrimStart() {
    std::size_t first = 0;
    while (first < sb.size() && IsWhite(sb[first]))
        ++first;
    sb.erase(0, first);
    return *this;
}

StringOp& StringOp::TrimEnd() {
    std::size_t end = sb.size();
    while (end > 0 && IsWhite(sb[end - 1]))
        --end;
    sb.resize(end);
    return *this;
}

}  // namespace Tavik
