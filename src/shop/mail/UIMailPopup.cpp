/*
 * Shows one mail and lets the player collect its rewards or delete it with a single button.
 * UpdateUI copies the mail into m_MailData, from which the labels, the reward slots and the
 * button's meaning are drawn. Collecting runs as a routine: if a select box is among the rewards,
 * it opens UIMailSelect and waits until Notify brings the choice through m_nCharIndex. Only then
 * does the request go out, and its callback marks the mail as taken and calls UpdateUI again.
 */
#include "shop/mail/UIMailPopup.h"

#include "framework/util/ExtensionManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "shop/Parcel.h"

#include <algorithm>

namespace {

constexpr int kTextDelete = 911003;
constexpr int kTextExpires = 911004;
constexpr int kTextTake = 911005;
constexpr std::size_t kMostRewardsCentred = 2;
/// Only that OBTAIN_DT is set matters, not when.
constexpr std::int64_t kTaken = 1;

// Empty unless both dates are set, so a mail with an end but no start shows no expiry either.
// Fields are padded with zeros: 5 January 2030, 09:07:03 is written 2030-01-05 09:07:03.
std::string ExpiryText(const MAIL_DATA& mail) {
    if (mail.STDT == 0 || mail.EDDT == 0)
        return "";
    const DateTime end = ExtensionManager::ParseToUniversalTime(mail.EDDT);
    return BundleText(kTextExpires, Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", end.Year(), end.Month(),
                                           end.Day(), end.Hour(), end.Minute(), end.Second()));
}

/// A costume that the player has already is worth its price in rubies on top.
std::vector<ITEM_DATA> WithRefunds(std::vector<ITEM_DATA> items) {
    int refund = 0;
    for (const ITEM_DATA& item : items) {
        const CostumeTableData* costume = TableManager::Instance().GetCostumeData(item.ITEM_CODE);
        if (costume && DataManager::Instance().HasItem(item.ITEM_CODE, 1))
            refund += costume->PAY.QTY;
    }
    // Without a refund the list stays as it was, so no ruby entry of zero is added.
    if (refund == 0)
        return items;

    // Rubies already in the mail are raised instead of listed twice: with 50 rubies and an owned
    // costume priced at 300, the entry becomes 350. The costume stays in the list.
    const auto rubies = std::ranges::find(items, Constants::kITEM_RUBY, &ITEM_DATA::ITEM_CODE);
    if (rubies != items.end())
        rubies->QTY += refund;
    else
        items.push_back({Constants::kITEM_RUBY, refund});
    return items;
}

} // namespace

void UIMailPopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
}

void UIMailPopup::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfItemSlot);
    m_MailData = {};
    GameManager::Instance().Notify<UILobby>(LobbyNotify::CheckMail);
    Y8Layer::DisposeObject();
}

// These are the answers from UIMailSelect. A character code ends the wait in ObtainReward, while
// NonSelect stops the routine there, before any request, so the rewards remain to be taken.
void UIMailPopup::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::NonSelect: m_Obtaining.Stop(); break;
    case kNOTIFY::SelectZA: m_nCharIndex = CHAR_101; break;
    case kNOTIFY::SelectZB: m_nCharIndex = CHAR_102; break;
    case kNOTIFY::SelectZD: m_nCharIndex = CHAR_103; break;
    case kNOTIFY::SelectZF: m_nCharIndex = CHAR_104; break;
    case kNOTIFY::SelectZG: m_nCharIndex = CHAR_105; break;
    }
}

void UIMailPopup::OnEscapeEvent() {
    if (!m_IsHideBtnExit)
        GameManager::Instance().Pop<UIMailPopup>();
}

// The mail comes by value because a refresh passes m_MailData itself, and the move then works on a
// separate copy.
void UIMailPopup::UpdateUI(MAIL_DATA mail, bool isHideBtnExit) {
    m_MailData = std::move(mail);
    m_IsHideBtnExit = isHideBtnExit;
    m_RootOfBtnExit->SetActive(!isHideBtnExit);
    m_LabelOfTitle->SetText(DataManager::GetMailTitle(m_MailData));
    m_LabelOfMessage->SetText(DataManager::GetMailMessage(m_MailData));
    m_LabelOfExpire->SetText(ExpiryText(m_MailData));
    m_LabelOfButton->SetText(BundleText(HasRewardsToTake() ? kTextTake : kTextDelete));
    UpdateRewards();
}

void UIMailPopup::UpdateRewards() {
    GameManager::DisposeObjectList(m_ListOfItemSlot);
    for (const ITEM_DATA& reward : m_MailData.REWARD) {
        if (auto* slot = PoolManager::Instance().Pop<UIItemSlot>(&m_Grid->Object())) {
            slot->UpdateUI(reward);
            slot->SetBlackOut(m_MailData.OBTAIN_DT != 0);
            m_ListOfItemSlot.emplace_back(slot);
        }
    }
    // Two slots sit in the middle; from three on the row starts at the left. Slots are counted
    // here, not rewards.
    const Pivot pivot = m_ListOfItemSlot.size() <= kMostRewardsCentred ? Pivot::Center : Pivot::Left;
    m_Grid->SetPivot(pivot);
    m_Grid->Reposition();
    m_ScrollView->SetContentPivot(pivot);
    m_ScrollView->ResetPosition();
}

void UIMailPopup::OnBtnConfirm() {
    PlayConfirmSound();
    if (!HasRewardsToTake())
        NetworkManager::Instance().ReqRemoveMail(MAIL_DATA(m_MailData));
    else if (!m_Obtaining.IsAlive())
        m_Obtaining = StartRoutine(ObtainReward());
}

Routine UIMailPopup::ObtainReward() {
    std::vector<ITEM_DATA> goods = m_MailData.REWARD;
    const auto isSelectBox = [](const ITEM_DATA& item) { return item.ITEM_CODE == Constants::kITEM_GIFT_SELECT_BOX; };
    if (std::erase_if(goods, isSelectBox) > 0) {
        // Must be cleared before the wait, or the choice from an earlier try would end the loop at
        // once.
        m_nCharIndex = 0;
        GameManager::Instance().Push<UIMailSelect>();
        while (m_nCharIndex == 0)
            co_await NextFrame{};
        if (const ItemTableData* gift = TableManager::Instance().GetGiftItemData(m_nCharIndex))
            goods.push_back({gift->ITEM_CODE, 1});
    }
    ReqObtainMail(Parcel::Open(goods));
}

void UIMailPopup::ReqObtainMail(const Parcel& parcel) {
    NetworkManager::Instance().ReqObtainMail(m_MailData, WithRefunds(parcel.granted), [&] {
        m_MailData.OBTAIN_DT = kTaken;
        // The stored mail is marked as well as the popup's copy, because UIMailSlot reads it again
        // by MAIL_ID when tapped.
        if (MAIL_DATA* listed = DataManager::Instance().GetMailData(m_MailData.MAIL_ID))
            listed->OBTAIN_DT = kTaken;
        UpdateUI(m_MailData, false);
        GameManager::Instance().Notify<UIWardrobe>(WardrobeNotify::Refresh);
        parcel.ShowFinds();
        if (const std::string link = DataManager::GetMailOpenURL(m_MailData); !link.empty())
            UtilManager::OpenURL(link);
    });
}
