/*
 * Sends requests to a server on the same machine, to file URLs and to addresses that fail, and
 * checks the response and what the server heard. Send returns at once with a shared response, and
 * Poll moves the transfer on until the response is marked done. Fetch wraps this loop for the
 * tests that only need the result. The last test polls by hand to see a transfer halfway.
 */
#include "engine/net/WebClient.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Testing::LoopbackServer;

class WebClientTest : public testing::Test {
protected:
    WebResponse Fetch(WebRequest request) {
        const auto response = m_Web.Send(std::move(request));
        // The loop has no limit of its own and relies on each request ending in success or an
        // error. The number of rounds is kept so that a test can tell whether Poll returned
        // promptly.
        for (m_Polls = 0; !response->done; ++m_Polls) {
            m_Web.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return *response;
    }

    LoopbackServer m_Server;
    WebClient m_Web;
    int m_Polls = 0;
};

TEST_F(WebClientTest, SaysNothingToAServerWithAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSignedTls);
    impostor.Answer("/login", {.body = "welcome"});
    const WebResponse response = Fetch(WebRequest::PostJson(impostor.Url("/login"), "{}"));
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
    // The connection must fail during the TLS handshake, before the path or the body is sent, so
    // the server has no request to show.
    EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST_F(WebClientTest, SendsGetFormAndJson) {
    m_Server.Answer("/echo", {.body = "heard"});
    const std::string url = m_Server.Url("/echo");
    for (const WebRequest& request : {WebRequest::Get(url), WebRequest::PostForm(url, {{"a b", "灯&="}, {"c", "1"}}),
                                      WebRequest::PostForm(url, {}), WebRequest::PostJson(url, "{}")}) {
        const WebResponse response = Fetch(request);
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body, "heard");
        EXPECT_EQ(response.progress, 1);
    }

    auto heard = m_Server.Requests();
    ASSERT_EQ(heard.size(), 4U);
    EXPECT_EQ(heard[0].method, "GET");
    // A space becomes %20, and "&" and "=" inside a value are escaped so that they do not split
    // it. 灯 is sent as its three UTF-8 bytes.
    EXPECT_EQ(heard[1].body, "a%20b=%E7%81%AF%26%3D&c=1");
    EXPECT_EQ(heard[2].method, "POST");
    EXPECT_EQ(heard[3].headers["content-type"], "application/json");
}

TEST_F(WebClientTest, EveryFailureEndsWithAnError) {
    const Testing::TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "private", "secret"));
    // A web server must not be able to send the client on to a local file, so this redirect has to
    // end in an error and not in the file's content.
    m_Server.Answer("/to-file", {.status = 302, .headers = {{"Location", FileUrl(folder / "private")}}});
    m_Server.Answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    m_Server.Answer("/fine", {});

    // "/loop" redirects to itself without end, and /dev/zero would deliver bytes forever, so both
    // need a limit inside the client.
    for (const std::string& url : {m_Server.Url("/to-file"), m_Server.Url("/loop"), FileUrl(folder / "absent"),
                                   FileUrl("/dev/zero"), std::string("http://127.0.0.1:1/"), std::string()})
        EXPECT_NE(Fetch(WebRequest::Get(url)).error, "") << url;
    EXPECT_EQ(Fetch(WebRequest::Get(m_Server.Url("/absent"))).error, "HTTP status 404");
    // The line break in the value would start a second header if it were sent as it stands.
    EXPECT_NE(Fetch({.url = m_Server.Url("/fine"), .headers = {{"Authorization", "a\r\nCookie: b"}}}).error, "");
}

TEST_F(WebClientTest, AuthorizationDoesNotFollowARedirectToAnotherHost) {
    // Both names lead to the same server, but they differ as hosts, and that is what decides
    // whether the header goes along.
    const std::string elsewhere = ReplaceAll(m_Server.Url("/there"), "127.0.0.1", "localhost");
    m_Server.Answer("/here", {.status = 302, .headers = {{"Location", elsewhere}}});
    m_Server.Answer("/there", {});
    EXPECT_EQ(Fetch({.url = m_Server.Url("/here"), .headers = {{"Authorization", "token"}}}).status, 200);

    auto heard = m_Server.Requests();
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].headers["authorization"], "token");
    EXPECT_FALSE(heard[1].headers.contains("authorization"));
}

TEST_F(WebClientTest, ASilentServerTimesOutWhileFramesGoOn) {
    std::promise<void> release;
    // The handler holds its answer back until it is released, or for 20 seconds at most. The
    // client gives up after 1 second, and more than 10 rounds in that time show that Poll does not
    // block while it waits.
    m_Server.Handle("/slow", [released = release.get_future().share()](const LoopbackServer::Request&) {
        released.wait_for(20s);
        return LoopbackServer::Response{};
    });
    EXPECT_NE(Fetch({.url = m_Server.Url("/slow"), .timeoutSeconds = 1}).error, "");
    EXPECT_GT(m_Polls, 10);
    // Lets the waiting handler finish now and not at the end of its 20 seconds.
    release.set_value();
}

TEST_F(WebClientTest, ALargeFileComesInStepsAndDroppingTheResponseCancels) {
    const Testing::TempFolder folder;
    const std::string bytes(5 << 20, 'x');
    // The percent sign and the space in the name have to be escaped in the URL and restored when
    // the file is opened.
    const std::string url = FileUrl(folder / "100% large");
    ASSERT_TRUE(WriteFile(folder / "100% large", bytes, Durability::Cached));
    EXPECT_TRUE(Fetch(WebRequest::Get(url)).body == bytes);

    int pieces = 0;
    auto response = m_Web.Send({.url = url, .sink = [&](std::string_view) { ++pieces; }});
    // One Poll delivers only part of the 5 MiB, which leaves the progress strictly between 0 and
    // 1.
    m_Web.Poll();
    EXPECT_THAT(response->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // The test holds the response, and letting go of it cancels the transfer. The next Poll must
    // not call the sink again, so the count stays at 1.
    response.reset();
    m_Web.Poll();
    EXPECT_EQ(pieces, 1);
    EXPECT_TRUE(m_Web.IsIdle());
}

} // namespace
} // namespace Engine
