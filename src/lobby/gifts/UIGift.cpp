/*
 * Shows one gift and carries it through being given: a tap checks it and sends a request, the
 * answer records the gift and starts an effect, and the effect's callback refreshes the slot and
 * may start a story. m_Data tells whether the slot is in use; a tap or an answer that finds it
 * empty does nothing.
 */
#include "lobby/gifts/UIGift.h"

#include "framework/assets/SpriteManager.h"
#include "lobby/map/Keepers.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "rewards/UIPreferenceDegreeEffect.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextMeantForAnother = 600124;
constexpr int kTextAlreadyGiven = 600227;
constexpr int kIconSize = 100;

int Receiver() {
    return StoryManager::Instance().GetSpinOffCharCode();
}

// A TARGET of 0 suits any receiver. With TARGET 3 and receiver 5 the gift is blocked; with 0 or 5
// it is not.
bool IsMeantForAnother(const ItemTableData& row) {
    return row.GIFT_ITEM.TARGET != 0 && row.GIFT_ITEM.TARGET != Receiver();
}

} // namespace

void UIGift::DisposeObject() {
    m_Data.reset();
    PoolManager::Instance().Push(*this);
}

void UIGift::UpdateUI(const ItemTableData& row) {
    m_Data = row;
    m_LabelOfQTY->SetText(std::to_string(DataManager::Instance().GetItemCount(row.ITEM_CODE)));
    SpriteManager::UpdateItemIcon(*m_SpriteIcon, row.ITEM_CODE, kIconSize);
    m_SpriteOfBlock->Object().SetActive(IsMeantForAnother(row));
    Show();
}

void UIGift::OnBtn() {
    PlayConfirmSound();
    if (!m_Data)
        return;
    if (DataManager::Instance().HasSendGift(Receiver(), m_Data->ITEM_CODE))
        ShowToast(kTextAlreadyGiven);
    else if (IsMeantForAnother(*m_Data))
        ShowToast(BundleText(kTextMeantForAnother, KeeperName(m_Data->GIFT_ITEM.TARGET)));
    else
        NetworkManager::Instance().ReqSendGift(Receiver(), *m_Data, [this] { ResSendGift(); });
}

void UIGift::ResSendGift() {
    if (!m_Data)
        return;
    // A copy, because AfterEffect still reads the row after DisposeObject has reset m_Data.
    const ItemTableData row = *m_Data;
    DataManager::Instance().UserData().GIFTS[Receiver()].push_back(row.ITEM_CODE);
    if (auto* effect = GameManager::Instance().PushAndGet<UIPreferenceDegreeEffect>())
        effect->UpdateUI(Receiver(), row.GIFT_ITEM.QTY, Guarded([this, row] { AfterEffect(row); }));
}

void UIGift::AfterEffect(const ItemTableData& row) {
    // The slot comes first, because a story closes the list.
    GameManager& screens = GameManager::Instance();
    if (DataManager::Instance().HasItem(row.ITEM_CODE, 1)) {
        UpdateUI(row);
    } else {
        // Disposal comes before the notification, since the list recognises a slot to drop by its
        // missing data.
        DisposeObject();
        screens.Notify<UIGiftList>(GiftListNotify::RefreshList);
    }
    screens.Notify<UILobby>(LobbyNotify::RefreshPreferenceDegree);

    // A STORY_INDEX of 0 means that no story follows, so the popup stays open and just refreshes
    // its talk.
    if (row.GIFT_ITEM.STORY_INDEX == 0) {
        screens.Notify<UIMemoryPopup>(MemoryPopupNotify::RefreshGiftTalk);
        return;
    }
    screens.Hide<UIMemoryPopup>();
    screens.Notify<UILobby>(LobbyNotify::DeactiveLoading);
    StoryManager& story = StoryManager::Instance();
    story.PrepareEpisode(kEPISODE_TYPE::Gift);
    story.StartEpisode();
}
