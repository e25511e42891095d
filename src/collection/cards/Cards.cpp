/*
 * Gives the card screens shared access to card records, pictures, refusals and the shop.
 */
#include "collection/cards/Cards.h"

#include "collection/cards/UICardInfo.h"
#include "player/DataManager.h"

namespace Cards {

UserCardInfoData Owned(int index) {
    const UserCardInfoData* card = DataManager::Instance().GetUserCardData(index);
    return card ? *card : UserCardInfoData{.INDEX = index};
}

void ShowPicture(TextureView& view, int index, Cut cut) {
    // Card 12 reads 12_s.png as a thumbnail, 12_l.png in detail and 12.png as an illustration.
    const char* suffix = cut == Cut::Thumbnail ? "_s" : cut == Cut::Detail ? "_l" : "";
    // The leading colons are needed: inside this namespace the plain name finds this function
    // first.
    if (::ShowPicture(view, kBUNDLE_NAME::Textures, Format("Textures/Card/{0}{1}.png", index, suffix)))
        view.MakePixelPerfect();
    else
        view.SetPicture(nullptr);
}

void Refuse(int textId) {
    PlaySound(kSOUND_EFFECT::Caution);
    ShowToast(textId);
}

void OpenShop() {
    GameManager::Instance().Push<UIShop>([] {
        // A detail left open beneath it must count what was bought.
        if (auto* detail = GameManager::Instance().GetObject<UICardInfo>())
            detail->UpdateGrowth();
    });
    // Sent after the push, so that there is a shop to receive it.
    GameManager::Instance().Notify<UIShop>(ShopNotify::ShowItemTab);
}

} // namespace Cards
