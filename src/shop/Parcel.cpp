#include "shop/Parcel.h"

#include "player/TableManager.h"
#include "rewards/UIHallwayReward.h"

namespace {

/// Far more than any product or mail holds. A damaged count would otherwise be drawn for minutes; the rest stays shut.
constexpr std::size_t kMostFinds = 200;

} // namespace

Parcel Parcel::Open(const std::vector<ITEM_DATA>& goods) {
    Parcel parcel;
    for (ITEM_DATA item : goods) {
        for (; IsRandomBox(item) && item.QTY > 0 && parcel.finds.size() < kMostFinds; --item.QTY) {
            const auto pick = TableManager::Instance().PickGachaRewardData(item.ITEM_CODE);
            if (!pick)
                break;
            parcel.finds.push_back({pick->ITEM_CODE, pick->QTY});
            parcel.granted.push_back(parcel.finds.back());
        }
        if (item.QTY != 0)
            parcel.granted.push_back(item);
    }
    return parcel;
}

void Parcel::ShowFinds() const {
    if (finds.empty())
        return;
    if (auto* popup = GameManager::Instance().PushAndGet<UIHallwayReward>())
        popup->UpdateUI(finds);
}
