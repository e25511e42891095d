// Items, costumes, random boxes and quests.

#include "engine/base/Log.h"
#include "engine/runtime/Random.h"
#include "player/DataManager.h"
#include "player/Rows.h"
#include "player/TableManager.h"

#include <limits>

namespace {

// Draws one row, each with a chance of its PROB over the sum. With weights 10, 30 and 60 the draw
// lies between 1 and 100; a draw of 35 drops to 25 at the first row and to -5 at the second, which
// wins. A row of weight 0 never wins, since the draw is still above 0 when it is reached.
template <class Row>
std::optional<Row> PickByWeight(const std::vector<Row>& rows, std::string_view table, int key) {
    std::int64_t sum = 0;
    for (const Row& row : rows)
        sum += row.PROB;
    // The sum is kept in 64 bits so that this test sees the true total. The upper bound keeps sum
    // + 1 within an int for the draw, and a sum of 0, as from an empty list, leaves nothing to
    // draw.
    if (sum > 0 && sum < std::numeric_limits<int>::max()) {
        std::int64_t draw = Random::Range(1, static_cast<int>(sum) + 1);
        for (const Row& row : rows) {
            draw -= row.PROB;
            if (draw <= 0)
                return row;
        }
    }
    Log::Warning("[Table] {} has nothing to draw for {}: its weights sum to {}", table, key, sum);
    return std::nullopt;
}

} // namespace

const ItemTableData* TableManager::GetItemData(int itemCode) const {
    return Rows::Find(m_ListOfItemData, &ItemTableData::ITEM_CODE, itemCode);
}

std::vector<ItemTableData> TableManager::GetItemDatas(ItemTableData::kTYPE type) const {
    return Rows::FindAll(m_ListOfItemData, &ItemTableData::TYPE, type);
}

const ItemTableData* TableManager::GetGiftItemData(int characterIndex) const {
    return Rows::FindIf(m_ListOfItemData, [&](const auto& row) { return row.GIFT_ITEM.TARGET == characterIndex; });
}

// Null means that the player cannot obtain the item: either it has no row, or it may not be held
// twice and the player already has it, as a random box or as an item.
const ItemTableData* TableManager::GetCanBeObtainItemData(int itemCode) const {
    const ItemTableData* row = GetItemData(itemCode);
    if (!row || row->DUPLICATE)
        return row;
    const DataManager& player = DataManager::Instance();
    return player.HasRndbox(itemCode) || player.HasItem(itemCode, 1) ? nullptr : row;
}

const CostumeTableData* TableManager::GetCostumeData(int itemCode) const {
    return Rows::Find(m_ListOfCostumeData, &CostumeTableData::ITEM_CODE, itemCode);
}

// Lists the costumes the player owns and those with a price. A PAY whose code or quantity is 0 is
// no price, so such a costume appears only once it is owned.
std::vector<CostumeTableData> TableManager::GetCostumeDatas() const {
    return Rows::FindAllIf(m_ListOfCostumeData, [](const CostumeTableData& row) {
        return DataManager::Instance().HasItem(row.ITEM_CODE, 1) || !row.PAY.IsEmpty();
    });
}

std::vector<GachaRewardTableData> TableManager::GetGachaRewardData(int gachaItemCode) const {
    return Rows::FindAll(m_ListOfGachaRewardData, &GachaRewardTableData::GACHA_ITEM_CODE, gachaItemCode);
}

std::optional<GachaRewardTableData> TableManager::PickGachaRewardData(int gachaItemCode) const {
    return PickByWeight(GetGachaRewardData(gachaItemCode), "GACHA_REWARD", gachaItemCode);
}

// Several rows may share an INDEX; each is one possible reward of that place.
std::vector<QuestData> TableManager::GetQuestRewards(int placeIndex) const {
    return Rows::FindAll(m_ListOfQuestData, &QuestData::INDEX, placeIndex);
}

// The row is drawn by weight first and its quantity doubled afterwards if a quest event is
// running, so 3 becomes 6. The event does not change the odds.
std::optional<ItemQtyData> TableManager::PickQuestRewardData(int placeIndex) const {
    const std::optional<QuestData> row = PickByWeight(GetQuestRewards(placeIndex), "QUEST", placeIndex);
    if (!row)
        return std::nullopt;
    const int factor = IsPossibleEvent(EventActionData::kTYPE::Quest) ? 2 : 1;
    return ItemQtyData{row->REWARD.ITEM_CODE, row->REWARD.QTY * factor};
}

// Each place is collected once, however many reward rows it has. With rows for places 1, 1, 1 and
// 2, both places are equally likely.
int TableManager::GetRandomQuestIndex(int ignoreIndex) const {
    std::vector<int> places;
    for (const QuestData& row : m_ListOfQuestData) {
        if (row.INDEX != ignoreIndex && !Rows::Contains(places, row.INDEX))
            places.push_back(row.INDEX);
    }
    // If the table knows no other place, the list is empty, no position in it exists, and the
    // ignored index itself is returned.
    if (const int* place = Rows::At(places, Random::Range(0, static_cast<int>(places.size()))))
        return *place;
    Log::Warning("[Table] QUEST has no place other than {}", ignoreIndex);
    return ignoreIndex;
}
