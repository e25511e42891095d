// The inventory and coupons.

#include "framework/Shortcuts.h"
#include "framework/core/GameManager.h"
#include "player/Counts.h"
#include "player/DataManager.h"
#include "player/PlayerEvents.h"
#include "player/Rows.h"

namespace {

constexpr int kTextNotEnoughRubies = 600041;

int CountIn(const std::vector<ITEM_DATA>& items, int itemCode) {
    const ITEM_DATA* item = Rows::Find(items, &ITEM_DATA::ITEM_CODE, itemCode);
    // Code 0 stands for no item and counts as 0, even if the list has a row for it.
    return item && itemCode != 0 ? item->QTY : 0;
}

void AddTo(std::vector<ITEM_DATA>& items, int itemCode, int qty) {
    // The sum is made in 64 bits and then clamped, so a large grant stops at the limit instead of
    // overflowing. A row that falls to 0 stays in the list.
    if (ITEM_DATA* item = Rows::Find(items, &ITEM_DATA::ITEM_CODE, itemCode))
        item->QTY = ClampToInt(std::int64_t{item->QTY} + qty);
    else
        items.push_back({itemCode, qty});
}

} // namespace

int DataManager::GetItemCount(int itemCode) const {
    return CountIn(m_GameData.ITEMS, itemCode);
}

bool DataManager::HasItem(int itemCode, int qty) const {
    const ITEM_DATA* item = Rows::Find(m_GameData.ITEMS, &ITEM_DATA::ITEM_CODE, itemCode);
    // Needs a row, unlike GetItemCount: asking for 0 of an item that has no row gives false.
    return item && item->QTY >= qty;
}

void DataManager::AddItem(int itemCode, int qty) {
    // Only a quantity of zero is turned away. A negative one passes and takes items: 5 held with
    // -2 added leaves 3.
    if (itemCode == 0 || qty == 0)
        return;
    AddTo(m_GameData.ITEMS, itemCode, qty);
    if (itemCode == Constants::kITEM_REMOVE_AD)
        PlayerEvents::Instance().OnAdsIgnore.Raise(true);
}

int DataManager::GetUsedItemCount(int itemCode) const {
    return CountIn(m_GameData.USED_ITEMS, itemCode);
}

void DataManager::AddUsedItemCount(int itemCode, int qty) {
    // Negative quantities are refused here, unlike in AddItem, so the total spent never goes down.
    if (itemCode != 0 && qty > 0)
        AddTo(m_GameData.USED_ITEMS, itemCode, qty);
}

bool DataManager::HasRndbox(int code) const {
    return Rows::Contains(m_GameData.RND_BOX_LIST, code);
}

bool DataManager::GetIsPreference(int itemCode) {
    return std::ranges::find(kCharacterCodes, itemCode) != kCharacterCodes.end();
}

bool DataManager::HasRuby(int ruby, bool showPopup) const {
    // Holding exactly the price is enough.
    if (Ruby() >= ruby)
        return true;
    // The answer is false even when the popup is shown, so the caller must drop the purchase; the
    // popup's callback only leads to the shop.
    if (showPopup && GameManager::Instance().HasKey<UIPopup>())
        Ask(BundleText(kTextNotEnoughRubies), ResultGoRubyShopPopup);
    return false;
}

void DataManager::ResultGoRubyShopPopup() {
    GameManager& screens = GameManager::Instance();
    // The top bar takes its depth from the shop, so the shop comes first.
    screens.Push<UIShop>();
    screens.Notify<UIAsset>(AssetNotify::ApplyDepthForShop);
    screens.Notify<UIShop>(ShopNotify::ShowRubyTab);
}

bool DataManager::HasUsedCoupon(const std::string& code, const COUPON_DATA* data) const {
    return std::ranges::any_of(m_GameData.USED_COUPON_DATA, [&](const USED_COUPON_DATA& used) {
        // A coupon also counts as used when another of the same nonzero TYPE was redeemed. With
        // TYPE 0, or with null data, only the code decides.
        return used.CODE == code || (data && data->TYPE != 0 && used.TYPE == data->TYPE);
    });
}

void DataManager::AddCouponData(const std::string& couponCode, const COUPON_DATA& data) {
    // try_emplace keeps the first data stored for a code; a later call with the same code changes
    // nothing.
    m_DicOfTempCouponData.try_emplace(couponCode, data);
}

const COUPON_DATA* DataManager::GetCouponData(const std::string& couponCode) const {
    const auto found = m_DicOfTempCouponData.find(couponCode);
    // The pointer leads into the manager's own map, so the caller must not delete it.
    return found == m_DicOfTempCouponData.end() ? nullptr : &found->second;
}
