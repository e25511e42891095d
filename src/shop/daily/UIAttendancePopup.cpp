/*
 * Offers the day's rubies in two sizes and sends both choices through Pay. UpdateReward reads the
 * two amounts from the value table and keeps them in members, so that the amount shown is the
 * amount asked for. Pay requests the reward, and its callback stamps the day and closes the popup.
 */
#include "shop/daily/UIAttendancePopup.h"

#include "player/CharacterConstants.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "services/ads/RewardedVideo.h"
#include "story/stage/UICharacter.h"

using namespace Constants;

namespace {

/// Each keeper's greeting follows it, by the last digit of the character code.
constexpr int kTextGreetings = 600131;

} // namespace

void UIAttendancePopup::Initialization() {
    Y8Layer::Initialization();
    UpdateUI();
    Show();
}

void UIAttendancePopup::DisposeObject() {
    // Sent from the disposal, so the lobby hears of it however the popup was closed.
    GameManager::Instance().Notify<UILobby>(LobbyNotify::ShowEventPopup);
    Y8Layer::DisposeObject();
}

void UIAttendancePopup::UpdateUI() {
    UpdateReward();
    UpdateCharacter();
}

void UIAttendancePopup::UpdateReward() {
    // A date of 0 means that no attendance was ever recorded, which selects the first-time amounts
    // for both buttons.
    const bool isFirst = DataManager::Instance().GetGameData().ATTENDANCE_DT == 0;
    const TableManager& tables = TableManager::Instance();
    m_Reward = tables.GetValue(isFirst ? kIVALUE_FIRST_ATTENDANCE : kIVALUE_DEFAULT_ATTENDANCE);
    m_AdReward = tables.GetValue(isFirst ? kIVALUE_FIRST_AD_ATTENDANCE : kIVALUE_AD_ATTENDANCE);
    m_LabelOfRewardQty->SetText(std::to_string(m_Reward));
    m_LabelOfRewardAdQty->SetText(std::to_string(m_AdReward));
}

void UIAttendancePopup::UpdateCharacter() const {
    const auto* pose = CharacterConstants::Instance().GetRndUpperData();
    // Without a pose the figure is hidden and the greeting keeps the text it had.
    m_TransOfChar->SetActive(pose != nullptr);
    if (!pose)
        return;
    m_TransOfChar->SetPosition(pose->POS);
    UICharacter::ShowFigure(*m_SpriteOfCharBody, *m_SpriteOfCharFace, pose->CODE, pose->BODY, pose->FACE);
    // A character code that ends in 3 gets text 600134.
    m_LabelOfTalk->SetText(BundleText(kTextGreetings + pose->CODE % 10));
}

void UIAttendancePopup::OnTouchBtnAd() {
    // The exchange returns the old flag, so a second tap during a video stops here.
    if (std::exchange(m_IsBtnTouch, true))
        return;
    // The amount is copied into the first callback, which therefore needs nothing of the popup.
    // The second one writes a member and so goes through Guarded.
    WatchRewardedVideo([rubies = m_AdReward] { Pay(rubies); }, Guarded([this] { m_IsBtnTouch = false; }));
}

void UIAttendancePopup::Pay(int rubies) {
    // A late video finds the day already paid when the player has taken the plain amount meanwhile.
    if (!DataManager::Instance().IsNewAttendance())
        return;
    NetworkManager::Instance().ReqGetAttendanceReward(rubies, [] {
        PlaySound(kSOUND_EFFECT::GetItem);
        GAME_DATA& record = DataManager::Instance().UserData();
        record.ATTENDANCE_DT = GameTime::Now();
        record.LIMITED_AD_VIEW = 0;
        GameManager::Instance().Pop<UIAttendancePopup>();
    });
}
