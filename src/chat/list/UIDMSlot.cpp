/*
 * Fills a pooled slot from a table row and decides what a tap on it does. UpdateUI leads to
 * UpdateLock and, for an unlocked row, on to UpdateTime and UpdatePurchase, which between them
 * switch the roots. OnTouchSlot reads those roots instead of asking again, so a tap agrees with
 * what the slot shows.
 */
#include "chat/list/UIDMSlot.h"

#include "chat/DMManager.h"
#include "chat/list/UIDMRevertTimePopup.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"

#include <fmt/format.h>

namespace {

constexpr int kTextRouteBehind = 1000025;
constexpr int kTextLocked = 1000034;
constexpr int kTextOutsideHours = 1000035;
constexpr int kTextMorning = 1000036;
constexpr int kTextAfternoon = 1000037;

std::string TimeOfDay(const DateTime& time) {
    constexpr int kNoon = 12;
    const bool isAfternoon = time.Hour() > kNoon;
    // Minutes are padded to two digits: 20:05 gives 8:05 after the afternoon word.
    return fmt::format("{} {}:{:02}", BundleText(isAfternoon ? kTextAfternoon : kTextMorning),
                       isAfternoon ? time.Hour() - kNoon : time.Hour(), time.Minute());
}

} // namespace

void UIDMSlot::DisposeObject() {
    m_Data = {};
    PoolManager::Instance().Push(*this);
}

void UIDMSlot::UpdateUI(const DMStorySeqData& row) {
    m_Data = row;
    m_Dt = NetworkManager::Instance().GetCurrentLocalTime();
    m_LabelOfTitle->SetText(BundleText(row.INDEX));
    UpdateLock();
    Show();
}

void UIDMSlot::UpdateLock() {
    const bool isLocked = DataManager::Instance().GetIsUserLockDM(m_Data);
    m_RootOfLock->SetActive(isLocked);
    m_RootOfTime->SetActive(!isLocked);
    if (!isLocked)
        UpdateTime();
}

void UIDMSlot::UpdateTime() {
    m_LabelOfTime->SetText(
        TimeOfDay(DateTime::From(m_Dt.Year(), m_Dt.Month(), m_Dt.Day(), m_Data.HOUR, m_Data.MINUTE)));
    // Kept in a field so that UpdatePurchase can run again after a purchase without asking about
    // the hours.
    m_IsOpenTime = TableManager::Instance().GetIsOpenTimeDM(m_Data);
    UpdatePurchase();
}

void UIDMSlot::UpdatePurchase() const {
    const bool isReadable = m_IsOpenTime || DataManager::Instance().GetIsUserDMPurchase(m_Data.INDEX);
    m_RootOfOpen->SetActive(isReadable);
    m_RootOfRevertTime->SetActive(!isReadable);
}

void UIDMSlot::OnTouchSlot() {
    PlayConfirmSound();
    // The lock comes first: a locked row skips UpdateTime, so its revert-time root still holds an
    // earlier state. For a row of ORDER 5, a player at 4 gets the route toast, and one at 5 starts
    // the conversation.
    if (m_RootOfLock->IsActiveSelf())
        ShowToast(kTextLocked);
    else if (m_RootOfRevertTime->IsActiveSelf())
        ShowToast(kTextOutsideHours);
    else if (DataManager::Instance().GetUserDMOrder(m_Data.GROUP.MAIN) < m_Data.ORDER)
        ShowToast(kTextRouteBehind);
    else
        DMManager::Instance().StartDM(m_Data);
}

void UIDMSlot::OnTouchRevertTime() {
    PlayConfirmSound();
    if (auto* popup = GameManager::Instance().PushAndGet<UIDMRevertTimePopup>())
        popup->UpdateUI(m_Data.INDEX, m_Data.PAY, Guarded([this] { UpdatePurchase(); }));
}

bool UIDMSlot::ActiveEnding() const {
    // Reaching the threshold is enough: an IF of 50 passes at 50 and fails at 49.
    return DataManager::Instance().GetUserDMAffection(m_Data.GROUP.MAIN) >= m_Data.IF;
}
