// The card list over the lobby, with 200 cards, scrolled without a rest.

#include "Measuring.h"

#include "app/Game.h"
#include "collection/cards/UICardList.h"
#include "player/DataManager.h"
#include "player/TableManager.h"

namespace Bench {
namespace {

constexpr std::size_t kCards = 200;

void CardScrolling(benchmark::State& state) {
    Playtest::Driver driver(DescribeGame(), FreshDataFolder());
    if (!OpenLobby(state, driver))
        return;
    const std::vector<ItemTableData> kinds = TableManager::Instance().GetItemDatas(ItemTableData::kTYPE::Card);
    UserCardData& owned = DataManager::Instance().UserData().CARD;
    owned.TUTORIAL = 1;
    // The game has fewer cards than that, so each is owned many times over.
    for (std::size_t i = 0; i < kCards && !kinds.empty(); ++i)
        owned.CARD_INFO.push_back({.INDEX = kinds[i % kinds.size()].ITEM_CODE, .LEVEL = 1, .ORDER = 1});

    const auto* list = GameManager::Instance().PushAndGet<UICardList>();
    auto* view = list ? list->Object().GetComponentInChildren<ScrollView>() : nullptr;
    if (!view || view->Content().Children().size() != kCards) {
        state.SkipWithError("The list cannot be filled");
        return;
    }
    driver.Wait(2);
    MeasureFrames(state, driver, [&](int /*frame*/) { view->Drag({0, 38}); });
}

BENCHMARK(CardScrolling)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
