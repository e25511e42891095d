// The shop, the events and their sales.

#include "engine/base/Format.h"
#include "engine/base/Names.h"
#include "framework/Shortcuts.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/IAPManager.h"
#include "player/PurchaseCounters.h"
#include "player/Rows.h"
#include "player/TableManager.h"

using EventType = EventActionData::kTYPE;

namespace {

bool IsListed(const SHOP_DATA& row) {
    const bool isAlreadyOwned = row.CODE == Constants::kSHOP_REMOVE_ADS_INDEX && DataManager::Instance().IsRemoveAd();
    // Drops a row whose only store id is the iOS one. With IOS_ID 12 and AOS_ID 0 it is listed
    // only when paid in rubies, which takes no store product. A row without an IOS_ID passes in
    // any case.
    const bool isSoldHere = row.IOS_ID == 0 || row.AOS_ID != 0 || row.PAY_WAY == kPAY_WAY::Ruby;
    return row.ACTIVE != 0 && !isAlreadyOwned && isSoldHere;
}

// Percentages are relative to the sum of this one list, the same share PickByWeight draws by:
// weights 1 and 3 print as 25.00% and 75.00%.
std::string OddsText(const std::vector<GachaRewardTableData>& contents) {
    float sum = 0;
    for (const GachaRewardTableData& row : contents)
        sum += static_cast<float>(row.PROB);
    std::string text;
    for (const GachaRewardTableData& row : contents) {
        // A list whose weights sum to 0 prints 0 for each row instead of dividing by zero.
        const float percent = sum > 0 ? static_cast<float>(row.PROB) / sum * 100 : 0;
        text += Format("{0} : {1:0.00}%\n", BundleText(row.ITEM_CODE), percent);
    }
    return text;
}

} // namespace

// Either source is enough to close the row. With MAX_PURCHASE 3, a counter of 3 is sold out; with
// 0 the counter is ignored.
bool TableManager::IsSoldOut(const SHOP_DATA& row, std::int64_t now) {
    // A purchase with rubies leaves no receipt, so the row's own counter has a say too.
    return !IAPManager::Instance().IsValidProduct(row.AOS_ID, row.MAX_PURCHASE, 0, now) ||
           (row.MAX_PURCHASE != 0 && PurchaseCounters::Get(row.CODE) >= row.MAX_PURCHASE);
}

// Applies the shop events to rows that have just been parsed. During an event ApplySale chooses
// between the sale row and the default row; outside its window the sale row is hidden. Both paths
// only clear ACTIVE, so a row the table itself hides never becomes visible here.
void TableManager::CheckEventShopData() {
    // In the review version no row is hidden, so sale rows and default rows keep the ACTIVE of the
    // table.
    if (DataManager::Instance().IsReviewVersion())
        return;
    const std::int64_t now = GameTime::Now();
    for (const EventData& event : m_ListOfEventData) {
        if (event.ACTION.TYPE != EventType::Shop)
            continue;
        for (const EventShopData& pairing : event.SHOP) {
            if (event.IsValidTime(now))
                ApplySale(pairing, now);
            else
                HideShopRow(pairing.SaleIndex());
        }
    }
}

// Hides one row of the pair: the default row while the sale can still be bought, the sale row once
// it is sold out. If the sale row is not in the table, nothing is hidden and the default row stays
// on offer.
void TableManager::ApplySale(const EventShopData& pairing, std::int64_t now) {
    if (const std::optional<SHOP_DATA> sale = GetIndexShopData(pairing.SALE_INDEX))
        HideShopRow(IsSoldOut(*sale, now) ? sale->CODE : pairing.DefaultIndex());
}

void TableManager::HideShopRow(int code) {
    for (SHOP_DATA& row : m_ListOfShopData) {
        if (row.CODE == code)
            row.ACTIVE = 0;
    }
}

// Returns a copy, because RefreshShopData parses the list again whenever the game regains focus,
// and a pointer into it could not be relied on after that.
std::optional<SHOP_DATA> TableManager::GetIndexShopData(int index) const {
    return Rows::Copy(Rows::Find(m_ListOfShopData, &SHOP_DATA::CODE, index));
}

std::optional<SHOP_DATA> TableManager::GetPidShopData(const std::string& pid) const {
    // An AOS_ID of 0 says that the row is no store product, so "0" must not find one.
    return Rows::Copy(Rows::FindIf(
        m_ListOfShopData, [&](const SHOP_DATA& row) { return row.AOS_ID != 0 && std::to_string(row.AOS_ID) == pid; }));
}

std::vector<SHOP_DATA> TableManager::GetTabShopData(kSHOP_TAB tab) const {
    return Rows::FindAll(m_ListOfShopData, &SHOP_DATA::TAB, tab);
}

std::vector<SHOP_DATA> TableManager::GetShopSaleData() const {
    std::vector<SHOP_DATA> rows = Rows::FindAllIf(m_ListOfShopData, IsListed);
    // The stable sort lets rows of equal SORT_ORDER keep the order they had before.
    std::ranges::stable_sort(rows, {}, &SHOP_DATA::SORT_ORDER);
    return rows;
}

// Lists store products whether or not they are active, so a row hidden by an event is still
// included. A row without an iOS id passes "0" for it.
std::vector<ProductData> TableManager::GetShopProduct() const {
    std::vector<ProductData> products;
    for (const SHOP_DATA& row : m_ListOfShopData) {
        if (row.AOS_ID != 0)
            products.push_back({std::to_string(row.AOS_ID), std::to_string(row.IOS_ID), row.NONCONSUMABLES});
    }
    return products;
}

// Writes one bold heading for each store product that contains random boxes, then the odds of each
// box. ACTIVE is not checked, so hidden products are described too, while rows without an AOS_ID
// are left out.
std::string TableManager::GetShopProbString() const {
    std::string text;
    for (const SHOP_DATA& row : m_ListOfShopData) {
        const std::vector<ITEM_DATA> boxes = Rows::FindAllIf(row.ITEM, IsRandomBox);
        if (row.AOS_ID == 0 || boxes.empty())
            continue;
        text += "[b][" + BundleText(row.CODE) + "][/b]\n";
        for (const ITEM_DATA& box : boxes)
            text += OddsText(GetGachaRewardData(box.ITEM_CODE)) + "\n";
        text += "\n";
    }
    // Every block ends in blank lines; trimming removes those after the last one.
    return std::string(Trim(text));
}

// The time is read once, when the filter is built, so all events are judged against the same
// moment.
std::vector<EventData> TableManager::GetValidEventDatas(EventType type) const {
    return Rows::FindAllIf(m_ListOfEventData, [type, now = GameTime::Now()](const EventData& event) {
        return event.ACTION.TYPE == type && event.IsValidTime(now);
    });
}

bool TableManager::IsPossibleEvent(EventType type) const {
    return !GetValidEventDatas(type).empty();
}

// For offerwall events ACTION.VALUE holds the enumerator's name as text, so renaming a
// kOFFERWALL_TYPE value would break the match with the table.
bool TableManager::IsPossibleOfferwallEvent(kOFFERWALL_TYPE type) const {
    return std::ranges::any_of(GetValidEventDatas(EventType::Offerwall),
                               [type](const EventData& event) { return event.ACTION.VALUE == EnumName(type); });
}

// Checks neither the event's type nor its time window, so a caller that needs a running event has
// to test that itself.
const EventData* TableManager::GetEventData(int pid) const {
    return Rows::FindIf(m_ListOfEventData,
                        [pid](const EventData& event) { return ParseInt(event.ACTION.VALUE) == pid; });
}

// Keeps to the time windows even in the review version, so it can be false for a row for which
// TryGetShopSaleData still returns a sale.
bool TableManager::IsSaleShopData(const SHOP_DATA& shopData) const {
    return std::ranges::any_of(GetValidEventDatas(EventType::Shop),
                               [&](const EventData& event) { return event.IsShopData(shopData.CODE); });
}

std::optional<EventShopData> TableManager::TryGetShopSaleData(const SHOP_DATA& shopData) const {
    // A store's reviewer is shown every sale, whenever it runs.
    const bool ignoresWindows = DataManager::Instance().IsReviewVersion();
    const std::int64_t now = GameTime::Now();
    const EventData* sale = Rows::FindIf(m_ListOfEventData, [&](const EventData& event) {
        return event.ACTION.TYPE == EventType::Shop && (ignoresWindows || event.IsValidTime(now)) &&
               event.IsShopData(shopData.CODE);
    });
    return sale ? sale->TryGetShopData(shopData.CODE) : std::nullopt;
}
