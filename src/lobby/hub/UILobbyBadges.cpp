// The marks on the lobby's entries, and the entries that come and go.

#include "lobby/hub/UILobby.h"
#include "player/DataManager.h"
#include "player/TableManager.h"

#include <algorithm>

void UILobby::CheckHallway() {
    // The ticker is advanced first, so it keeps running while the badge is up. A badge that is up
    // needs no check until InitHallWay hides it.
    if (!m_HallwayCheckTick.Advance() || m_SpriteOfHallwayNew->Object().IsActiveSelf())
        return;
    const std::optional<float> remaining = DataManager::Instance().TryGetQuestRemainTime();
    // No value leaves the badge as it is; zero or less raises it.
    if (remaining && *remaining <= 0) {
        m_SpriteOfHallwayNew->Object().SetActive(true);
        UpdateQuestProgress();
    }
}

void UILobby::CheckNewDM() {
    GameManager& screens = GameManager::Instance();
    // The order differs from CheckHallway: while the chat room is active, the ticker is not
    // advanced either.
    if (screens.IsActive<UIDMChatRoom>() || !m_NewDMTick.Advance())
        return;
    m_SpriteOfDMNew->Object().SetActive(DataManager::Instance().GetIsUserNewDM(0));
    screens.Notify<UIDMList>(DMListNotify::UpdateNewDM);
}

void UILobby::CheckMail() const {
    m_SpriteOfMailNew->Object().SetActive(DataManager::Instance().IsNewMail());
}

void UILobby::OnFocusChanged(bool focused) {
    if (!focused)
        return;
    m_HallwayCheckTick.Reset();
    m_NewDMTick.Reset();
    CheckMail();
}

void UILobby::UpdateQuestProgress() const {
    // Set before the null test, so the event mark is right even without a progress widget.
    m_RootOfQuestRewardX2->SetActive(TableManager::Instance().IsPossibleEvent(EventActionData::kTYPE::Quest));
    if (!m_QuestProgress)
        return;
    // The time is checked before the state is read. In Ready the default icon takes the widget's
    // place, and otherwise the widget is shown.
    m_QuestProgress->CheckRemainTime();
    const bool isReady = m_QuestProgress->CurrentState() == UIQuestProgress::kSTATE::Ready;
    m_RootOfQuestDefaultIcon->SetActive(isReady);
    m_QuestProgress->Object().SetActive(!isReady);
}

void UILobby::UpdateDailyReward() const {
    const DataManager& player = DataManager::Instance();
    const bool isRunning = std::ranges::any_of(
        TableManager::Instance().GetTabShopData(kSHOP_TAB::DailyReward),
        [&player](const SHOP_DATA& row) { return player.GetRemainDailyRewardDays(row.AOS_ID) > 0; });
    m_RootOfDailyRewardIAP->SetActive(isRunning);
    // The mark needs a running reward as well as one to collect today.
    m_SpriteOfDailyRewardNew->Object().SetActive(isRunning && player.IsAvailableTodayDailyReward());
}

void UILobby::RefreshRemoveAdButton() const {
    // The button is optional, so a scene without it is left alone.
    if (m_IvroNoAdsBtnObj)
        m_IvroNoAdsBtnObj->SetActive(!DataManager::Instance().IsRemoveAd());
}
