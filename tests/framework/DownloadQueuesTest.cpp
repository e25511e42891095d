/*
 * Runs DownloadManager's queue and PacketManager's background queue against a loopback HTTP
 * server. Packets built by Make and the connection listener append to one list, m_Heard, so a test
 * reads results and connection changes back in the order they happened. The tests wait in real
 * time for the last expected entry and then look at the list or at the screen.
 */
#include "FrameworkTest.h"

#include "framework/net/DownloadPackets.h"
#include "framework/net/PacketManager.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;

class DownloadQueuesTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        Boot();
        m_Server.Answer("/a", {.body = "alpha"});
        m_Server.Answer("/broken", {.status = 500, .body = "an error page"});
        // Both queues report this path as "failed" without any part of "half", so a cut transfer
        // hands over nothing.
        m_Server.Answer("/cut", {.body = "half", .missingBytes = 4});
        m_Server.Handle("/echo", [](Testing::LoopbackServer::Request request) {
            // The tests add the header as "X-Key" and it is read here as "x-key". A request
            // without it adds nothing, so a plain GET echoes as "GET" and a post with n = 3 as
            // "POSTn=3".
            return Testing::LoopbackServer::Response{.body = request.method + request.headers["x-key"] + request.body};
        });
    }

    template <class T>
    std::shared_ptr<T> Make(const std::string& path) {
        return std::make_shared<T>(m_Server.Url(path), [this](const std::string& error, const std::string& body) {
            // The body is recorded even on failure, so a bare "failed" in the list also proves
            // that the error page was not passed on.
            m_Heard.push_back((error.empty() ? "" : "failed") + body);
        });
    }
    auto Listener() {
        return [this](bool connected) { m_Heard.emplace_back(connected ? "on" : "off"); };
    }
    // Looks at the newest entry only, so the text has to be one that does not turn up earlier in
    // the run.
    void WaitToHear(std::string_view last) {
        WaitInRealTime([&] { return !m_Heard.empty() && m_Heard.back() == last; });
    }

    Testing::LoopbackServer m_Server;
    std::vector<std::string> m_Heard;
};

TEST_F(DownloadQueuesTest, DownloadsRunInOrderAndGoOnAfterAFailedAndATruncatedOne) {
    DownloadManager& downloads = DownloadManager::Instance();
    downloads.SetOnConnected(Listener());
    for (const char* path : {"/broken", "/cut", "/a"})
        downloads.AddPacket(Make<DownloadFilePacket>(path));
    const auto withHeader = Make<WWWGetPacket>("/echo");
    withHeader->AddHeader("X-Key", "!");
    downloads.AddPacket(withHeader);

    WaitToHear("off");
    // Each packet is preceded by its own "on", while "off" comes once, after the last packet.
    EXPECT_THAT(m_Heard, ElementsAre("on", "failed", "on", "failed", "on", "alpha", "on", "GET!", "off"));
}

TEST_F(DownloadQueuesTest, TheBusyIndicatorFollowsTheQueueUnlessAPacketKeepsIt) {
    Screens().Push<UINetworkProgress>();
    Screens().Notify<UINetworkProgress>(NetworkProgressNotify::ConnectDownloadState);
    const auto post = Make<DownloadTextPacket>("/echo");
    post->AddParameter("n", 3);
    post->SetDoNotHideProgress(true);
    DownloadManager::Instance().AddPacket(post);
    WaitToHear("POSTn=3");
    // The wait ends as soon as the result is heard. The extra frames give the queue time to hide
    // the indicator, if it were going to.
    RunFrames(2);
    EXPECT_TRUE(IsShown("UINetworkProgress"));

    DownloadManager::Instance().AddPacket(Make<DownloadFilePacket>("/a"));
    WaitToHear("alpha");
    EXPECT_FALSE(IsShown("UINetworkProgress"));
}

TEST_F(DownloadQueuesTest, BackgroundPacketsRunInOrderAndAHeaderMakesAPost) {
    PacketManager& packets = PacketManager::Instance();
    const Subscription listener = packets.OnConnect.Subscribe(Listener());
    for (const char* path : {"/echo", "/missing", "/cut"})
        packets.AddPacket(Make<BytesPacket>(path));
    const auto withHeader = Make<TextPacket>("/echo");
    // The header turns this request into a POST, whereas the WWWGetPacket above stays a GET with
    // the same header.
    withHeader->AddHeader("X-Key", "!");
    packets.AddPacket(withHeader);

    WaitToHear("off");
    EXPECT_THAT(m_Heard, ElementsAre("on", "GET", "on", "failed", "on", "failed", "on", "POST!", "off"));
}

TEST_F(DownloadQueuesTest, AQueueDisposedFromAResultDropsTheRestAndWorksAgain) {
    PacketManager& packets = PacketManager::Instance();
    // "/echo" is still waiting when this result disposes the queue, so its "GET" never reaches
    // m_Heard. The "/a" added after the disposal does run.
    packets.AddPacket(std::make_shared<BytesPacket>(m_Server.Url("/a"), [&](const auto&, const auto&) {
        packets.DisposeObject();
        packets.AddPacket(Make<BytesPacket>("/a"));
    }));
    packets.AddPacket(Make<BytesPacket>("/echo"));
    WaitToHear("alpha");
    EXPECT_THAT(m_Heard, ElementsAre("alpha"));
}

} // namespace
