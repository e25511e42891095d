// Costumes and gifts.

#include "player/network/Requests.h"

using namespace Requests;

namespace {

void RedrawOutfit() {
    Screens().Notify<UILobbyCharacter>(LobbyCharacterNotify::UpdateClothes);
    Screens().Notify<UIWardrobe>(WardrobeNotify::UpdateSlot);
}

} // namespace

void NetworkManager::ReqBuyCostume(const CostumeTableData& data, const Action& callback) {
    const ITEM_DATA price = Rubies(data.PAY.QTY);
    // ACCESSORY picks the same slot here and in the lambda below, so a bought costume is also worn
    // at once.
    UpdatePacket packet{{data.ACCESSORY ? "EQUIP_ACC_CODE" : "EQUIP_CLOTHES_CODE", data.ITEM_CODE}};
    packet.SetItemCount(data.ITEM_CODE, 1);
    packet.AddSpending(price);
    packet.AddLogJson(kLOG::BuyCloths, data.ITEM_CODE, 1, price);
    // The lambda refers to this call's locals, so it must run before the method returns.
    ReqUpdateUserData(packet, [&] {
        AddItem(data.ITEM_CODE, 1);
        Spend(price);
        (data.ACCESSORY ? Record().EQUIP_ACC_CODE : Record().EQUIP_CLOTHES_CODE) = data.ITEM_CODE;
        RedrawOutfit();
        Services().OnRubyUsed.Raise(kUSE_RUBY_TYPE::dress);
        Invoke(callback);
    });
}

void NetworkManager::ReqEquipClothes(int code) {
    ReqUpdateUserData({{"EQUIP_CLOTHES_CODE", code}}, [code] {
        Record().EQUIP_CLOTHES_CODE = code;
        RedrawOutfit();
    });
}

void NetworkManager::ReqEquipAcc(int code, const Action& callback) {
    // The callback is handed on as it is, so a redraw such as ReqEquipClothes does itself has to
    // come from the caller.
    ReqUpdateUserData({{"EQUIP_ACC_CODE", code}}, callback);
}

void NetworkManager::ReqSendGift(int charCode, const ItemTableData& data, const Action& callback) {
    // A character's code doubles as its affection item, so one list both takes the gift and adds
    // the points.
    const std::vector<ITEM_DATA> changes{{data.ITEM_CODE, -1}, {charCode, data.GIFT_ITEM.QTY}};
    const auto given = Record().GIFTS.find(charCode);
    // The new gift goes behind those already given: with two on record for 101 the key is "101/2",
    // with none "101/0".
    const std::size_t position = given == Record().GIFTS.end() ? 0 : given->second.size();

    UpdatePacket packet;
    packet.AddJsonNode(changes);
    packet["GIFTS"][Key(charCode) + "/" + Key(position)] = data.ITEM_CODE;
    packet.AddLogJson(kLOG::SendGift, charCode, data.GIFT_ITEM.QTY, {data.ITEM_CODE, 1});
    ReqUpdateUserData(packet, [&] {
        AddItem(changes, false);
        Invoke(callback);
    });
}
