/*
 * Shows the first daily-reward row of the shop table and lets the player collect it.
 * Initialization keeps the row in m_Data, and OnTouch sends that same row with its request.
 * Whether today's reward is due is asked of DataManager each time, so after a reply UpdateButton
 * is enough to bring the button up to date.
 */
#include "shop/daily/UIDailyRewardPopup.h"

#include "engine/base/Log.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"

namespace {

constexpr int kTextDaysLeft = 20005;

} // namespace

void UIDailyRewardPopup::Initialization() {
    Y8Layer::Initialization();
    const TableManager& tables = TableManager::Instance();
    const std::vector<SHOP_DATA> rows = tables.GetTabShopData(kSHOP_TAB::DailyReward);
    // With no row the popup closes itself and m_Data stays empty, which OnTouch checks for.
    if (rows.empty()) {
        Log::Warning("[Shop] There is no daily-reward row");
        GameManager::Instance().Pop<UIDailyRewardPopup>();
        return;
    }

    m_Data = rows.front();
    UpdateTexture(m_Data->SPRITE_NAME);
    // A missing event costs only the title and the description; the picture, the days left and the
    // button are still filled in.
    if (const EventData* event = tables.GetEventData(m_Data->AOS_ID))
        UpdateLabel(*event);
    else
        Log::Warning("[Shop] No event offers the daily reward {}", m_Data->AOS_ID);
    UpdateExpire(m_Data->AOS_ID);
    UpdateButton();
}

void UIDailyRewardPopup::DisposeObject() {
    m_Data.reset();
    Y8Layer::DisposeObject();
}

void UIDailyRewardPopup::OnEscapeEvent() {
    PlayConfirmSound();
    GameManager::Instance().Pop<UIDailyRewardPopup>();
}

void UIDailyRewardPopup::OnTouch() {
    PlayConfirmSound();
    // UpdateButton changes only the look of the button, so a tap still arrives after the reward
    // was taken and has to be turned away here.
    if (!m_Data || !DataManager::Instance().IsAvailableTodayDailyReward())
        return;
    NetworkManager::Instance().ReqObtainDailyReward(*m_Data, [this] {
        UpdateButton();
        GameManager::Instance().Notify<UILobby>(LobbyNotify::CheckDailyReward);
    });
}

void UIDailyRewardPopup::UpdateTexture(const std::string& name) const {
    // The view is resized only when a picture was really shown.
    if (ShowPicture(*m_Texture, kBUNDLE_NAME::Event, Format("Event/{0}.png", name)))
        m_Texture->MakePixelPerfect();
}

void UIDailyRewardPopup::UpdateLabel(const EventData& event) const {
    m_LabelOfTitle->SetText(BundleText(event.TITLE_INDEX));
    m_LabelOfDesc->SetText(BundleText(event.DESC_INDEX));
}

void UIDailyRewardPopup::UpdateExpire(int pid) const {
    m_LabelOfExpire->SetText(BundleText(kTextDaysLeft, DataManager::Instance().GetRemainDailyRewardDays(pid)));
}

void UIDailyRewardPopup::UpdateButton() const {
    const bool isDue = DataManager::Instance().IsAvailableTodayDailyReward();
    m_SpriteOfButton->SetSpriteName(isDue ? "BTN_1_1" : "BTN_1_2");
    m_RootOfDue->SetActive(isDue);
    m_RootOfTaken->SetActive(!isDue);
}
