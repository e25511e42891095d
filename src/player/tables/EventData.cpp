/*
 * Turns an event row's shop indexes and window times into platform codes and game times on each
 * read, leaving the loaded fields as they are.
 */
#include "player/tables/EventData.h"

#include "player/NetworkManager.h"
#include "player/Rows.h"

namespace {

int ShopCodeOnThisPlatform(int index) {
    struct Renumbering {
        int index;
        int code;
    };
    static constexpr std::array<Renumbering, 6> kRenumberings{
        {{7031, 7006}, {7041, 7041}, {7013, 7002}, {7043, 7042}, {7014, 7003}, {7045, 7044}}};
    const Renumbering* entry = Rows::Find(kRenumberings, &Renumbering::index, index);
    // 7031 becomes 7006, while an index outside the table comes back unchanged.
    return entry ? entry->code : index;
}

} // namespace

int EventShopData::DefaultIndex() const {
    return ShopCodeOnThisPlatform(INDEX);
}

int EventShopData::SaleIndex() const {
    return ShopCodeOnThisPlatform(SALE_INDEX);
}

std::int64_t EventData::StartTime() const {
    return ACTION.TYPE == EventActionData::kTYPE::Offerwall ? ParseToLocalDT(STDT) : STDT;
}

std::int64_t EventData::EndTime() const {
    return ACTION.TYPE == EventActionData::kTYPE::Offerwall ? ParseToLocalDT(EDDT) : EDDT;
}

bool EventData::IsValidTime(std::int64_t now) const {
    // The raw fields are tested for 0 before any conversion; otherwise both ends are inclusive.
    return (STDT == 0 && EDDT == 0) || (StartTime() <= now && now <= EndTime());
}

std::int64_t EventData::ParseToLocalDT(std::int64_t utcMilliseconds) {
    return NetworkManager::GetCurrentUTCTime(utcMilliseconds);
}

std::optional<EventShopData> EventData::TryGetShopData(int shopCode) const {
    // Matches the renumbered sale code, so a row with SALE_INDEX 7031 is found by 7006, not by
    // 7031.
    return Rows::Copy(Rows::Find(SHOP, &EventShopData::SaleIndex, shopCode));
}
