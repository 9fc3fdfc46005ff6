/*
 * Checks form encoding and the HTTP client by sending requests to a local server. A Form yields a
 * body and the content type that matches it, RequestOptions carries both into a request, and
 * LocalHttpServer::Fetch returns the finished Response. A Response separates two failures:
 * httpError when the server answered with an error status, networkError when no usable answer
 * came. The server's echo and request log show what was really sent.
 */
#include <gtest/gtest.h>

#include "platform/http/Form.h"
#include "platform/http/LocalHttpServer.h"

using platform::http::Form;
using platform::http::RequestOptions;
using platform::http::Response;
using platform::http::WebRequest;

TEST(Form, EncodesTextsUrlEncodedAndFilesAsMultipart) {
    Form form;
    // The space becomes "+", while "&", "=" and "/" are escaped so they can't be read as
    // separators; "é" is two UTF-8 bytes, hence %C3%A9.
    form.AddField("name", "a b&c=d/é");
    form.AddField("n", 7);
    EXPECT_EQ(form.contentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(form.data(), "name=a+b%26c%3Dd%2F%C3%A9&n=7");
    EXPECT_EQ(form.Find("n"), "7");
    EXPECT_FALSE(form.Find("screen"));

    // One binary part turns the whole form into multipart, so the text field "name" added earlier
    // must now appear as a part too.
    form.AddBinaryData("screen", {0x89, 'P', 'N', 'G'}, "screen_1.png", "image/png");
    const std::string type = form.contentType();
    ASSERT_TRUE(type.starts_with("multipart/form-data; boundary="));
    const std::string boundary = type.substr(type.find('=') + 1);
    const std::string body = form.data();
    EXPECT_NE(body.find("--" + boundary + "\r\nContent-Disposition: form-data; name=\"name\""), std::string::npos);
    EXPECT_NE(body.find("filename=\"screen_1.png\"\r\nContent-Type: image/png\r\n\r\n\x89PNG\r\n"), std::string::npos);
    EXPECT_TRUE(body.ends_with("--" + boundary + "--\r\n"));
}

class WebRequestTest : public ::testing::Test {
protected:
    static Response Get(const std::string& url) {
        RequestOptions options;
        options.url = url;
        return LocalHttpServer::Fetch(options);
    }
    LocalHttpServer server;
};

TEST_F(WebRequestTest, AnswersBodiesAndStatusTexts) {
    Response ok = Get(server.url("/body?text=hello"));
    EXPECT_EQ(ok.code, 200);
    EXPECT_EQ(ok.text(), "hello");
    EXPECT_TRUE(ok.error.empty());

    Response missing = Get(server.url("/status/404"));
    EXPECT_TRUE(missing.httpError);
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(missing.error, "404 Not Found");
    EXPECT_EQ(missing.text(), "status 404");

    // A second server is started just to obtain a URL whose port stops listening; the URL has to
    // be taken before Stop().
    LocalHttpServer gone;
    const std::string refused = gone.url("/body");
    gone.Stop();
    Response down = Get(refused);
    EXPECT_TRUE(down.networkError);
    EXPECT_EQ(down.code, 0);
    ASSERT_FALSE(down.error.empty());
    // Status errors start with their code, as in "404 Not Found", so a connection error must not
    // start with a digit. The cast is needed because isdigit is undefined for negative char
    // values.
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(down.error[0]))) << down.error;
}

TEST_F(WebRequestTest, PostsWithoutTheContinueHandshake) {
    Form form;
    form.AddField("a", "1");
    RequestOptions options;
    options.method = RequestOptions::Method::Post;
    options.url = server.url("/echo");
    options.body = form.data();
    options.contentType = form.contentType();
    options.headers = {{"X-Game", "gorpy"}};
    const std::string echo = LocalHttpServer::Fetch(options).text();
    EXPECT_NE(echo.find("\"method\": \"POST\""), std::string::npos);
    EXPECT_NE(echo.find("\"fields\": {\"a\": [\"1\"]}"), std::string::npos);
    EXPECT_NE(echo.find("\"x-game\": \"gorpy\""), std::string::npos);
    // The echo lists header names in lower case, so this search would find an Expect header
    // however it was sent.
    EXPECT_EQ(echo.find("\"expect\""), std::string::npos);
}

TEST_F(WebRequestTest, FetchesOnlyHttpAndHttpsAndRefusesBrokenHeaders) {
    EXPECT_EQ(Get(server.url("/redirect?to=/body%3Ftext%3Dthere")).text(), "there");

    Response file = Get("file:///etc/hostname");
    EXPECT_TRUE(file.networkError);
    EXPECT_TRUE(file.body.empty());
    Response redirected = Get(server.url("/redirect?to=file:///etc/hostname"));
    EXPECT_TRUE(redirected.networkError);
    EXPECT_TRUE(redirected.body.empty());

    RequestOptions options;
    options.url = server.url("/echo");
    options.headers = {{"X-Note", "a\r\nX-Injected: 1"}};
    // The request is built directly to show that it is already finished, with an error, when the
    // constructor returns; the log then proves that nothing reached the server.
    WebRequest broken(options);
    EXPECT_TRUE(broken.IsDone());
    EXPECT_TRUE(broken.response().networkError);
    EXPECT_EQ(server.RequestLog().find("/echo"), std::string::npos);
}

TEST_F(WebRequestTest, HangingAndCutAnswersEndInErrors) {
    RequestOptions options;
    options.url = server.url("/hang");
    options.timeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    Response hung = LocalHttpServer::Fetch(options);
    EXPECT_TRUE(hung.networkError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    EXPECT_TRUE(Get(server.url("/cut")).networkError);

    options.url = server.url("/huge");
    // The options still hold the 0.3 s limit from above, which could end the transfer before the
    // size limit does.
    options.timeoutSeconds = 20;
    Response huge = LocalHttpServer::Fetch(options);
    EXPECT_TRUE(huge.networkError);
    EXPECT_EQ(huge.error, "Response too large");
    EXPECT_TRUE(huge.body.size() <= WebRequest::maxBodyBytes);
}

TEST(WebRequestTls, VerifiesCertificates) {
    TestCertificate certificate;
    LocalHttpServer server({certificate.cert, certificate.key, {}, 60});
    RequestOptions options;
    options.url = server.url("/body?text=secret");
    Response untrusted = LocalHttpServer::Fetch(options);
    EXPECT_TRUE(untrusted.networkError);
    EXPECT_TRUE(untrusted.body.empty());

    // Server and URL stay the same, so trust in the certificate is the one thing that turns the
    // failure into a 200.
    options.trustedCertificate = certificate.cert;
    Response trusted = LocalHttpServer::Fetch(options);
    EXPECT_EQ(trusted.code, 200);
    EXPECT_EQ(trusted.text(), "secret");
}
