// The banner and the buttons that lead to other screens.

#include "chat/DMManager.h"
#include "framework/assets/SpriteManager.h"
#include "framework/util/UtilManager.h"
#include "lobby/hub/UILobby.h"
#include "player/TableManager.h"
#include "services/LinkSettings.h"
#include "services/analytics/AppEventManager.h"

namespace {

using kBUTTON = AppEventManager::kBUTTON;

/// The button is what analytics calls the entry, where it counts it.
template <class Screen>
void Enter(std::optional<kBUTTON> button = std::nullopt) {
    PlayConfirmSound();
    // The screen is pushed before Enter returns, so callers can notify it straight afterwards.
    GameManager::Instance().Push<Screen>();
    if (button)
        AppEventManager::Instance().AppEventButton(*button);
}

} // namespace

void UILobby::UpdateLobbyBanner() {
    if (ShowBanner(TableManager::Instance().GetDefaultLobbyBanner()))
        StartRoutine(LobbyBanner());
}

bool UILobby::ShowBanner(const LobbyBannerData* row) {
    if (!row)
        return false;
    // Keeps a copy, which the routine reads for its timing and OnTouchLobbyBanner for its target.
    m_LobbyBanner = *row;
    SpriteManager::UpdateLobbyBanner(*m_TextureOfLobbyBanner, row->IMAGE_NAME);
    return true;
}

Routine UILobby::LobbyBanner() {
    while (m_LobbyBanner) {
        // The time is read anew on each turn, so each banner stays for its own TIME.
        co_await Seconds{static_cast<float>(m_LobbyBanner->TIME)};
        // The rows are in the order of their types, which count from 1: a type is the position of the next row.
        const TableManager& tables = TableManager::Instance();
        // With 3 rows, type 1 leads to position 1, the second row, and type 3 to 3 % 3 = 0, back
        // to the first. The count is tested for 0 before it divides, and a missing row ends the
        // routine.
        const int count = tables.GetLobbyBannerCount();
        if (count == 0 || !ShowBanner(tables.GetIndexLobbybanner(static_cast<int>(m_LobbyBanner->TYPE) % count)))
            co_return;
    }
}

void UILobby::OnTouchLobbyBanner() {
    if (!m_LobbyBanner)
        return;
    switch (m_LobbyBanner->TYPE) {
    case LobbyBannerData::kTYPE::Daily:
        // This case opens a link without going through Enter, so it has to play the sound itself.
        PlayConfirmSound();
        return UtilManager::OpenURL(LinkSettings::Instance().DailyBannerLink);
    case LobbyBannerData::kTYPE::Card: return OnTouchCard();
    case LobbyBannerData::kTYPE::DLC: return OnTouchDLC();
    // Any type not named above leads to the message list.
    default: return OnTouchDM();
    }
}

void UILobby::OnTouchFreeCharging() {
    // An active chat is paused before the shop is pushed.
    if (GameManager::Instance().IsActive<UIDMChatRoom>())
        DMManager::Instance().Notify(DMManager::kNOTIFY::PauseDM);
    Enter<UIShop>(kBUTTON::TopBarRuby);
    // Has to follow Enter, so that the shop is already pushed when it is told which tab to show.
    GameManager::Instance().Notify<UIShop>(ShopNotify::ShowRubyTab);
}

void UILobby::OnTouchIvroNoAdsBtn() {
    // The same shop tab as OnTouchFreeCharging, but without the analytics event or the chat pause.
    Enter<UIShop>();
    GameManager::Instance().Notify<UIShop>(ShopNotify::ShowRubyTab);
}

void UILobby::OnTouchMail() {
    Enter<UIMail>(kBUTTON::MailBox);
}

void UILobby::OnTouchDailyReward() {
    Enter<UIDailyRewardPopup>();
}

void UILobby::OnTouchQuest() {
    Enter<UIHallWay>(kBUTTON::Hallway);
}

void UILobby::OnTouchDLC() {
    Enter<UIDLC>(kBUTTON::DLC);
}

void UILobby::OnTouchDM() {
    Enter<UIDMList>(kBUTTON::DM);
}

void UILobby::OnTouchCard() {
    Enter<UICardList>(kBUTTON::Card);
}
