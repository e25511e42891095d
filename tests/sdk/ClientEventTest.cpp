/*
 * Tests the bus that hands client events to registered listeners, first its order and its handling
 * of changes during a dispatch, then its use by the default channel. Listener passes the
 * parameters on to a function that each test supplies.
 */
#include "sdk/base/EventManager.h"
#include "sdk/channels/ZovSDKInterfaceDefault.h"
#include "support/GameTest.h"

namespace {

using namespace ZovSDK;

using ClientEventTest = Testing::GameTest;

struct Listener : IClientEventListener {
    void OnClientEventHandler(ClientEventType /*type*/, const ClientEventParams& param) override { onEvent(param); }

    std::function<void(const ClientEventParams&)> onEvent;
};

TEST_F(ClientEventTest, TheYoungestListenerHearsFirstAndAnyMayLeaveMeanwhile) {
    Start();
    constexpr auto kType = ClientEventType::QRcode;
    EventManager& bus = EventManager::Instance();
    std::string heard;
    Listener a;
    Listener b;
    Listener c;
    a.onEvent = [&](const auto&) { heard += 'a'; };
    b.onEvent = [&](const auto&) { heard += 'b'; };
    // The youngest goes first, so c hears the event, then removes itself and b before b has had
    // its turn. Only a is left, which gives "ca", and the last dispatch adds one more "a".
    c.onEvent = [&](const auto&) {
        heard += 'c';
        bus.UnRegisterClientEventListener(kType, c);
        bus.UnRegisterClientEventListener(kType, b);
    };
    // The second registration of a is refused with this log line; otherwise a would be heard
    // twice.
    ExpectLog("has been registered for Client Event(QRcode).");
    for (Listener* listener : {&a, &b, &c, &a})
        bus.RegisterClientEventListener(kType, *listener);

    bus.DispatchClientEvent(kType);
    bus.DispatchClientEvent(ClientEventType::OpenIcon);
    bus.DispatchClientEvent(kType);
    EXPECT_EQ(heard, "caa");
}

TEST_F(ClientEventTest, TheDefaultChannelAsksTheBusForItsMockAdvertisements) {
    Start();
    std::vector<float> position;
    Listener icon;
    icon.onEvent = [&](const ClientEventParams& param) {
        // The cast throws unless the channel put in exactly a float.
        for (const std::any& value : param)
            position.push_back(std::any_cast<float>(value));
    };
    EventManager::Instance().RegisterClientEventListener(ClientEventType::OpenIcon, icon);

    ZovSDKInterfaceDefault().ShowFloatIcon(0.25F, 0.5F, "");
    EXPECT_THAT(position, testing::ElementsAre(0.25F, 0.5F));
}

} // namespace
