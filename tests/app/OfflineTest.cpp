#include "engine/net/WebClient.h"
#include "sdk/ZovSDKManager.h"
#include "services/ads/TapjoyManager.h"
#include "services/analytics/ActiveUserTracker.h"
#include "support/LoopbackServer.h"
#include "support/WholeGameTest.h"

#include <array>
#include <cstdlib>

namespace {

/// Sends every request through one proxy while it lives, and then puts the environment back for the other tests.
class ProxyForAll {
public:
    explicit ProxyForAll(const std::string& proxy) {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name))
                m_Saved.emplace_back(name, value);
            unsetenv(name);
        }
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy"})
            setenv(name, proxy.c_str(), 1);
    }
    ~ProxyForAll() {
        for (const char* name : kNames)
            unsetenv(name);
        for (const auto& [name, value] : m_Saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    ProxyForAll(const ProxyForAll&) = delete;
    ProxyForAll& operator=(const ProxyForAll&) = delete;

private:
    static constexpr std::array kNames{"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                       "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
    std::vector<std::pair<std::string, std::string>> m_Saved;
};

using OfflineTest = Testing::WholeGameTest;

TEST_F(OfflineTest, TheShippedGameOpensNoConnection) {
    // Every host that the game might ask for is reached through this server.
    const Testing::LoopbackServer everyHost;
    const ProxyForAll proxy(everyHost.Url());

    EnterLobby();
    ZovSDKManager::Instance().ShowReward(Engine::Action{});
    TapjoyManager::Instance().ShowOfferwall([](int) {});
    ActiveUserTracker::Instance().CheckActiveTime();
    // Longer than every repeater of the publisher's server client.
    Wait(60);

    // A request of the test's own comes after anything that the game has sent, and shows that the way is open.
    const auto own = App().Web().Send(Engine::WebRequest::Get("http://glimmer.invalid/own"));
    WaitInRealTime([&] { return own->done; });
    std::vector<std::string> arrived;
    for (const Testing::LoopbackServer::Request& request : everyHost.Requests())
        arrived.push_back(request.method + " " + request.path);
    EXPECT_THAT(arrived, testing::ElementsAre(testing::HasSubstr("glimmer.invalid/own")));
}

} // namespace
