/*
 * Checks which AssetNotify values reach the layer that holds the top bar's place, and in what
 * order. SetUp swaps the templates of UIAsset and UIShop for a recording spy and an empty screen,
 * signs in and pushes UIAsset, so the spy is listening before a test acts. A test then triggers a
 * grant, a request or the shop, and compares what TakeTold returns.
 */
#include "PlayerTest.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "framework/Components.h"
#include "framework/core/GameManager.h"

namespace Testing {
namespace {

/// Takes the top bar's place and notes what it is told, and whether the shop was open by then.
class TopBarSpy : public Y8Layer {
public:
    std::vector<std::string> told;

    void Notify(const Notification& notification) override {
        // The shop is looked up while the notification is being delivered, so the suffix records
        // order: it appears only if UIShop was already pushed.
        const bool isOverShop = GameManager::Instance().HasKey<UIShop>();
        told.push_back(EnumName(notification.As<AssetNotify>()) + (isOverShop ? " over the shop" : ""));
    }

    DESCRIBE_COMPONENT(TopBarSpy, Y8Layer)
};

class BlankScreen : public Y8Layer {
    DESCRIBE_COMPONENT(BlankScreen, Y8Layer)
};

class TopBarTest : public PlayerTest {
protected:
    void SetUp() override {
        Game().registerComponents = [](ComponentRegistry& registry) {
            RegisterFrameworkComponents(registry);
            registry.Add<TopBarSpy, BlankScreen>();
        };
        PlayerTest::SetUp();
        App().Templates().Define(std::string(Catalogued<UIAsset>::kTemplate), R"({"TopBarSpy": {}})");
        App().Templates().Define(std::string(Catalogued<UIShop>::kTemplate), R"({"BlankScreen": {}})");
        SignInAs({});
        GameManager::Instance().Push<UIAsset>();
    }

    static std::vector<std::string> TakeTold() {
        // The exchange leaves an empty list behind, so an expectation sees only what came after
        // the one before.
        return std::exchange(dynamic_cast<TopBarSpy&>(*GameManager::Instance().GetLayer<UIAsset>()).told, {});
    }
};

TEST_F(TopBarTest, HearsOfEachCurrencyGrantedAndOfAllThreeAfterARequest) {
    // Three grants give one entry: neither the ruby count of 0 nor item 2000 is announced here.
    Network().AddItem(kRuby, 0);
    Network().AddItem(2000, 1);
    Network().AddItem(kTicket, 1);
    EXPECT_THAT(TakeTold(), testing::ElementsAre("UpdateTicket"));

    Network().ReqStartQuest({});
    EXPECT_THAT(TakeTold(), testing::ElementsAre("UpdateHint", "UpdateRuby", "UpdateTicket"));
    Network().ReqEpisodeAdReward(5, {});
    EXPECT_THAT(TakeTold(), testing::ElementsAre("UpdateRuby", "UpdateHint", "UpdateRuby", "UpdateTicket"));
}

TEST_F(TopBarTest, IsRaisedOnlyOnceTheRubyShopIsOpen) {
    DataManager::ResultGoRubyShopPopup();
    EXPECT_THAT(TakeTold(), testing::ElementsAre("ApplyDepthForShop over the shop"));
}

} // namespace
} // namespace Testing
