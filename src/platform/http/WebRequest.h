#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::http {

/// What to send. Only http and https addresses are fetched, redirects included; certificates are
/// always verified.
struct RequestOptions {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string body;         ///< sent with a POST
    std::string contentType;  ///< of the body; none when empty
    std::vector<std::pair<std::string, std::string>> headers;
    /// Seconds for the whole exchange; 0 for no limit.
    double timeoutSeconds = 0;
    /// A certificate file trusted for this request only, in place of the system's authorities.
    std::filesystem::path trustedCertificate;
};

/// How an exchange ended.
struct Response {
    /// The final HTTP status; 0 when no answer came.
    long code = 0;
    std::vector<std::uint8_t> body;
    /// Empty on success. An HTTP error's text begins with its status digits ("404 Not Found"); a
    /// network error's text says what failed and never begins with a digit.
    std::string error;
    bool networkError = false;
    bool httpError = false;  ///< a status of 400 or more

    std::string text() const { return {body.begin(), body.end()}; }
};

/// One HTTP exchange in flight. Starting never blocks: the transfer moves on whenever any
/// request of the process is asked `IsDone`, which the callers do once a frame from the frame
/// loop. Destroying an unfinished request aborts it.
///
/// A request that cannot be sent (an address of another scheme, a header holding a line break)
/// is done at once with a network error.
class WebRequest {
public:
    explicit WebRequest(RequestOptions options);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Moves every transfer of the process on without waiting, then answers for this one.
    bool IsDone();
    /// Stops the transfer; it is then done with the error "Request aborted".
    void Abort();
    /// Valid once done.
    const Response& response() const { return result; }
    const RequestOptions& options() const { return request; }

    /// Moves every transfer of the process on without waiting.
    static void Pump();
    /// The most bytes of an answer kept; a larger answer fails as a network error.
    static constexpr std::size_t maxBodyBytes = 64u << 20;

private:
    friend struct Transfers;
    void Finish(int curlCode);
    void Fail(std::string error);

    RequestOptions request;
    Response result;
    bool done = false;
    struct Handle;
    std::unique_ptr<Handle> handle;
};

}  // namespace platform::http
