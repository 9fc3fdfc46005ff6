/*
 * Runs HTTP exchanges on libcurl's multi interface without blocking. The constructor checks the
 * headers, sets up an easy handle and adds it to the one set of transfers that the process shares.
 * A pump moves that whole set on and hands each finished transfer's result to the request that
 * owns it, so asking one request can complete another. The shared set has no lock, so requests
 * must be made, polled and destroyed on one thread.
 */
#include "platform/http/WebRequest.h"

#include <cctype>
#include <map>

#include <curl/curl.h>

namespace platform::http {

// libcurl keeps raw pointers to the error buffer, the header list, the reason and the body target.
// They live here on the heap, at a fixed address, until the easy handle is cleaned up.
struct WebRequest::Handle {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string reason;  // the reason phrase of the last status line
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    // Where OnBody puts the bytes and which flag it raises when there are too many; the pair lets
    // one user pointer carry both.
    std::pair<std::vector<std::uint8_t>*, bool*> bodyTarget;
};

/// The process's transfers: one multi handle driven by `Pump`.
struct Transfers {
    static Transfers& Shared() {
        static Transfers transfers;
        return transfers;
    }
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Transfers() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // Finishing a request only fills in its result and runs no caller's code, so the set of
    // transfers does not change under this loop except by the removal here.
    void Pump() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto found = active.find(message->easy_handle);
            if (found == active.end())
                continue;
            WebRequest* request = found->second;
            // The code is copied out first, because the message is no longer valid once its handle
            // is removed from the multi handle.
            const int code = message->data.result;
            Remove(message->easy_handle);
            request->Finish(code);
        }
    }
    void Add(CURL* easy, WebRequest* request) {
        active[easy] = request;
        curl_multi_add_handle(multi, easy);
    }
    // Does nothing for a handle already taken out, so finishing, aborting and destroying may each
    // call it in turn.
    void Remove(CURL* easy) {
        if (active.erase(easy) > 0)
            curl_multi_remove_handle(multi, easy);
    }

    CURLM* multi = nullptr;
    // Leads from a finished easy handle back to its request. The pointers are not owned; a request
    // takes itself out before it dies.
    std::map<CURL*, WebRequest*> active;
};

namespace {

// Accepts only the characters HTTP allows in a header name, so a blank, a colon or a line break is
// refused, and so is an empty name.
bool IsToken(std::string_view name) {
    if (name.empty())
        return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) ||
              std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos))
            return false;
    return true;
}

// A line break would start another header, and a zero byte would cut the text short where it is
// passed on as a C string. An empty value passes.
bool IsFieldValue(std::string_view value) {
    for (unsigned char c : value)
        if (c == '\r' || c == '\n' || c == 0)
            return false;
    return true;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* target = static_cast<std::pair<std::vector<std::uint8_t>*, bool*>*>(user);
    const std::size_t n = size * count;
    // A body of exactly 67,108,864 bytes still passes. The chunk that would go beyond is dropped
    // whole, while the bytes before it stay in the result.
    if (target->first->size() + n > WebRequest::maxBodyBytes) {
        *target->second = true;
        return 0;  // ends the transfer
    }
    target->first->insert(target->first->end(), data, data + n);
    return n;
}

// Called for each header line, including those of redirects, so each new status line replaces the
// reason of the one before.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    const std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // "HTTP/1.1 404 Not Found": keep what follows the status digits.
        auto space = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the blanks are at 8 and 12, so the reason starts at 13.
        // Without a second blank the reason stays empty.
        auto second = space == std::string_view::npos ? space : line.find(' ', space + 1);
        std::string reason;
        if (second != std::string_view::npos) {
            reason = std::string(line.substr(second + 1));
            while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
                reason.pop_back();
        }
        *static_cast<std::string*>(user) = reason;
    }
    // Returning fewer bytes than were given would end the transfer, so lines of no interest are
    // reported as taken too.
    return n;
}

}  // namespace

WebRequest::WebRequest(RequestOptions options) : request(std::move(options)), handle(std::make_unique<Handle>()) {
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || !IsFieldValue(value)) {
            Fail("Invalid request header: " + name);
            return;
        }
    }
    // Comes before the easy handle is made, since the first call here initializes libcurl for the
    // process.
    Transfers& transfers = Transfers::Shared();
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail("Cannot create a transfer");
        return;
    }
    handle->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, handle->errorText);
    if (!request.trustedCertificate.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedCertificate.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    if (request.method == RequestOptions::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so it
        // must stay unchanged in the request until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    // No "Expect: 100-continue" handshake: the body goes with the request.
    handle->headers = curl_slist_append(handle->headers, "Expect:");
    // A content type with a line break or a zero byte is left out of the headers.
    if (!request.contentType.empty() && IsFieldValue(request.contentType))
        handle->headers = curl_slist_append(handle->headers, ("Content-Type: " + request.contentType).c_str());
    for (const auto& [name, value] : request.headers)
        handle->headers = curl_slist_append(handle->headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, handle->headers);

    handle->bodyTarget = {&result.body, &handle->tooLarge};
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &handle->bodyTarget);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &handle->reason);
    transfers.Add(easy, this);
}

// The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
// header list it points to is freed last. A request refused in the constructor has neither.
WebRequest::~WebRequest() {
    if (handle && handle->easy) {
        Transfers::Shared().Remove(handle->easy);
        curl_easy_cleanup(handle->easy);
    }
    if (handle && handle->headers)
        curl_slist_free_all(handle->headers);
}

void WebRequest::Pump() {
    Transfers::Shared().Pump();
}

bool WebRequest::IsDone() {
    // A finished request no longer pumps, so asking it again does not move the others on.
    if (!done)
        Pump();
    return done;
}

void WebRequest::Abort() {
    if (done)
        return;
    // Once removed, the transfer can no longer reach Finish, so the abort error stands.
    if (handle->easy)
        Transfers::Shared().Remove(handle->easy);
    Fail("Request aborted");
}

void WebRequest::Fail(std::string error) {
    result.networkError = true;
    result.error = std::move(error);
    done = true;
}

void WebRequest::Finish(int curlCode) {
    done = true;
    long status = 0;
    curl_easy_getinfo(handle->easy, CURLINFO_RESPONSE_CODE, &status);
    result.code = status;
    // Returning here keeps the two error flags exclusive. The status may still be set: a body that
    // grew too large under status 200 leaves code 200 with a network error.
    if (curlCode != CURLE_OK) {
        result.networkError = true;
        if (handle->tooLarge)
            result.error = "Response too large";
        else if (handle->errorText[0] != 0)
            result.error = handle->errorText;
        else
            result.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
        // A network error's text must never pass for a status.
        if (!result.error.empty() && std::isdigit(static_cast<unsigned char>(result.error[0])))
            result.error = "Error " + result.error;
        return;
    }
    if (status >= 400) {
        result.httpError = true;
        // Status 404 with the reason "Not Found" gives "404 Not Found"; with no reason the text is
        // just "404".
        result.error = std::to_string(status);
        if (!handle->reason.empty())
            result.error += " " + handle->reason;
    }
}

}  // namespace platform::http
