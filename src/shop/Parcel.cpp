#include "shop/Parcel.h"

#include "player/TableManager.h"
#include "rewards/UIHallwayReward.h"

Parcel Parcel::Open(const std::vector<ITEM_DATA>& goods) {
    Parcel parcel;
    for (ITEM_DATA item : goods) {
        for (; IsRandomBox(item) && item.QTY > 0; --item.QTY) {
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
