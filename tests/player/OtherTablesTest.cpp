/*
 * Runs the game on a small set of tables written here, to reach store purchases of cards and
 * stories, a closed sale, another platform's product and a quest place without weights. SetUp
 * packs the tables into bundles inside a temporary content folder and points the game at it, after
 * which the base fixture loads them in the usual way. The tests then use the same requests and
 * lookups as with the real tables.
 */
#include "RequestCase.h"

#include "engine/assets/BundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "pack/output/ZipWriter.h"
#include "player/IAPManager.h"

namespace Testing {
namespace {

using Net = NetworkManager;
using Done = const Action&;

// Row 1 sells two cards and row 2 a story. Rows 3 and 4 have the same IOS_ID but another PAY_WAY,
// which decides whether they are listed on Android. Row 5 is the sale price of row 4 in the event
// below.
constexpr const char* kShop = R"([
    {"CODE": 1, "ACTIVE": 1, "AOS_ID": 11, "TYPE": 2, "ITEM": [{"ITEM_CODE": 4101, "QTY": 1}, {"ITEM_CODE": 4102, "QTY": 1}]},
    {"CODE": 2, "ACTIVE": 1, "AOS_ID": 8601, "TYPE": 1},
    {"CODE": 3, "ACTIVE": 1, "IOS_ID": 5, "PAY_WAY": 1},
    {"CODE": 4, "ACTIVE": 1, "IOS_ID": 5, "PAY_WAY": 2, "SORT_ORDER": -1},
    {"CODE": 5, "ACTIVE": 1}])";

/// Rows of kinds that the game's own tables happen to lack.
class OtherTablesTest : public RequestTest {
protected:
    void SetUp() override {
        // The large archives are linked, not copied, and sit beside the bundles written below.
        for (const std::string_view name : {Resources::kArchiveName, Resources::kFontsName})
            std::filesystem::create_symlink(Platform().ContentFolder() / name, m_Content / name);
        const std::string scripts = *Pack::MakeZip({
            {"Scripts/SHOP.json", kShop},
            {"Scripts/ITEM.json", R"([{"ITEM_CODE": 4101, "TYPE": 14}, {"ITEM_CODE": 4102, "TYPE": 14}])"},
            {"Scripts/EVENT.json",
             R"([{"STDT": 1, "EDDT": 2, "ACTION": {"TYPE": 7}, "SHOP": [{"INDEX": 4, "SALE_INDEX": 5}]}])"},
            {"Scripts/QUEST.json", R"([{"INDEX": 1, "PROB": 0}, {"INDEX": 1, "PROB": 0}])"},
            {"Scripts/STRING_SERVER.json", R"([{"INDEX": 600114, "SCRIPT": {}}, {"INDEX": 615024, "SCRIPT": {}}])"},
        });
        // The hashes form a chain, so the order is fixed: the manifest names the hash of the
        // scripts, and BundleData.json names the hash of the finished manifest. A change to a
        // table therefore changes all three.
        const BundleManifest listing{{{"scripts", Hash128::Of(scripts)}}};
        const std::string manifest = *Pack::MakeZip({{std::string(BundleManifest::kAssetName), listing.ToText()}});
        Ship("scripts", scripts);
        Ship("manifest", manifest);
        Ship("BundleData.json",
             R"({"MANIFEST_NAME": "manifest", "HASH": ")" + Hash128::Of(manifest).ToString() + "\"}");
        // This has to precede the base SetUp, which reads the bundles from the content folder.
        UseContent(m_Content.Path());
        RequestTest::SetUp();
    }

private:
    void Ship(const std::string& file, const std::string& bytes) {
        ASSERT_TRUE(WriteFile(m_Content / "StreamingAssets" / "Android" / file, bytes, Durability::Cached));
    }

    TempFolder m_Content;
};

TEST_F(OtherTablesTest, CardsAndStoriesAreBoughtAndRestoredAsStoreProducts) {
    Check({
        {"a story is owned as the item with its product's id",
         [](Net& net, Done done) { net.OnPurchase("8601", "receipt", kNow, done); },
         [](GAME_DATA& r) { Gain(r, {{8601, 1}}); },
         {"done", "bought 2"}},
        {"a restore adds the missing card and leaves the owned one's level",
         [](Net& net, Done) { net.ReqRestore({{"11", "receipt"}}, {}); },
         [](GAME_DATA& r) { r.CARD.CARD_INFO.push_back(NewCard(4102)); }},
        {"so does a purchase, with one receipt though two steps record it",
         [](Net& net, Done) {
             // Listening comes before the purchase, or the network manager would not hear of it.
             net.ListenToPurchases();
             IAPManager::Instance().ReqPurchase(11);
             EXPECT_EQ(IAPManager::Instance().GetPurchasedCount(11), 1);
         },
         [](GAME_DATA& r) {
             // Card 4101 is owned from the start, so one card is new, although both are counted as
             // items.
             r.CARD.CARD_INFO.push_back(NewCard(4102));
             Gain(r, {{4101, 1}, {4102, 1}});
         },
         {"bought 1"}},
    });
}

TEST_F(OtherTablesTest, TheShopListsNeitherAClosedSaleNorAnotherPlatformsProduct) {
    std::vector<int> codes;
    std::ranges::transform(Tables().GetShopSaleData(), std::back_inserter(codes), &SHOP_DATA::CODE);
    // Row 4 comes first through its SORT_ORDER of -1. Row 5 is absent because its event ended at
    // time 2, and row 3 because it has just an iOS product.
    EXPECT_THAT(codes, testing::ElementsAre(4, 1, 2));
}

TEST_F(OtherTablesTest, ALonePlaceWithoutWeightsGivesNothingAndStays) {
    ExpectLog("its weights sum to 0");
    ExpectLog("no place other than 1");
    // Both quest rows belong to place 1 and have a PROB of 0, so there is no reward to draw and
    // nowhere else to go. The lookups must return nothing and the same place, not fail.
    EXPECT_FALSE(Tables().PickQuestRewardData(1));
    EXPECT_EQ(Tables().GetRandomQuestIndex(1), 1);
    EXPECT_FALSE(Player().GetIsUserNewDM(0)) << "nor are there any chat characters";
}

} // namespace
} // namespace Testing
