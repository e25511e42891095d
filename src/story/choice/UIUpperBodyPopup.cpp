/*
 * Runs a popup with a character, a message and two buttons, either as an item offer or as a review
 * request. UpdateUI fills the message and the figure, while UpdateObtainItem or UpdateReviewState
 * sets the type on which OnBtnConfirm later branches. The wait between videos shares the ad label
 * with the offer: UpdateRemainAdDelay works it out, Update counts it down, and ShowRemainAdDelay
 * puts the offer back at zero.
 */
#include "story/choice/UIUpperBodyPopup.h"

#include "framework/util/UtilManager.h"
#include "player/CharacterConstants.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "services/ads/AppLovinManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/AppEventManager.h"
#include "story/stage/UICharacter.h"

namespace {

constexpr int kTextReviewLater = 600027;
constexpr int kTextReviewNow = 600028;
constexpr int kTextGoToShop = 600036;
constexpr int kTextAskForVideo = 600302;
constexpr int kTextItemForVideo = 900029;

} // namespace

void UIUpperBodyPopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    Hide();
}

// With the countdown cleared, Update returns early and no longer writes to the label of a hidden
// popup.
void UIUpperBodyPopup::Hide() {
    m_RemainAdDelay = 0;
    Y8Layer::Hide();
}

void UIUpperBodyPopup::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::UpdateRemainAdDelay)
        UpdateRemainAdDelay();
}

void UIUpperBodyPopup::OnEscapeEvent() {
    PlayCancelSound();
    Hide();
}

void UIUpperBodyPopup::UpdateUI(int textCode, int charCode) const {
    m_LabelOfMessage->SetText(BundleText(textCode));

    const CharacterConstants& layout = CharacterConstants::Instance();
    // The last two digits decide: 103 gives 3 and gets its own pose, while 112 gives 12 and gets a
    // random one, as does 0.
    const int number = charCode % 100;
    const auto* pose = number >= 1 && number <= 5 ? layout.GetUpperData(charCode) : layout.GetRndUpperData();
    m_TransOfCharacter->SetActive(pose != nullptr);
    if (!pose)
        return;
    m_TransOfCharacter->SetPosition(pose->POS);
    UICharacter::ShowFigure(*m_SpriteOfBody, *m_SpriteOfFace, pose->CODE, pose->BODY, pose->FACE);
}

// Keeps the code for two later uses: ObtainAdReward requests this item, and ShowRemainAdDelay
// calls back here with it when the countdown ends.
void UIUpperBodyPopup::UpdateObtainItem(int itemCode) {
    SetType(kTYPE::UseItem, kTextGoToShop, Constants::kTEXT_CANCEL);
    m_nObtainItemCode = itemCode;
    m_LabelOfAd->SetText(BundleText(kTextItemForVideo, BundleText(itemCode)));
}

void UIUpperBodyPopup::UpdateReviewState() {
    SetType(kTYPE::Review, kTextReviewNow, kTextReviewLater);
}

void UIUpperBodyPopup::SetType(kTYPE type, int confirmText, int cancelText) {
    m_Type = type;
    m_RootOfAdButton->SetActive(false);
    m_LabelOfConfirm->SetText(BundleText(confirmText));
    m_LabelOfCancel->SetText(BundleText(cancelText));
}

void UIUpperBodyPopup::OnBtnConfirm() {
    if (m_Type == kTYPE::UseItem) {
        PlayConfirmSound();
        Hide();
        DataManager::ResultGoRubyShopPopup();
        return;
    }
    // The flag, the hiding and the page all wait for the request's callback, so a tap alone does
    // not mark the player as having reviewed.
    NetworkManager::Instance().ReqRegistReview(Guarded([this] {
        DataManager& data = DataManager::Instance();
        data.UserData().IS_REVIEW = true;
        Hide();
        UtilManager::OpenURL(data.ServerData().PLATFORM.URL);
    }));
}

void UIUpperBodyPopup::OnBtnShowAds() {
    if (m_RemainAdDelay > 0)
        return;
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::HintAd);
    // Where ads are to be ignored, the reward is requested at once, with neither the question nor
    // a video.
    if (AppLovinManager::Instance().AdsIgnore()) {
        ObtainAdReward();
        return;
    }
    Ask(BundleText(kTextAskForVideo),
        [obtain = Action(Guarded([this] { ObtainAdReward(); }))] { WatchRewardedVideo(obtain); });
}

void UIUpperBodyPopup::ObtainAdReward() {
    NetworkManager::Instance().ReqAdReward(kAD::FreeHint, m_nObtainItemCode, 1, Guarded([this] { Hide(); }), false);
}

void UIUpperBodyPopup::UpdateRemainAdDelay() {
    const double passed = UtilManager::GetDifferentSec(NetworkManager::Instance().GetCurrentUTCTime(),
                                                       DataManager::Instance().GetGameData().HINT_AD_DT);
    const int delay = TableManager::Instance().GetValue(Constants::kIVALUE_AD_DELAY);
    // With a delay of 300 and 120.7 seconds passed, the fraction is cut and 180 remain. A stored
    // time in the future or a delay already over gives 0.
    m_RemainAdDelay = passed > 0 && passed < delay ? delay - static_cast<int>(passed) : 0;
    m_Tick.Reset();
    ShowRemainAdDelay();
}

void UIUpperBodyPopup::ShowRemainAdDelay() {
    // 125 seconds are shown as 02 : 05.
    if (m_RemainAdDelay > 0)
        m_LabelOfAd->SetText(Format("{0:D2} : {1:D2}", m_RemainAdDelay / 60, m_RemainAdDelay % 60));
    else
        UpdateObtainItem(m_nObtainItemCode);
}

void UIUpperBodyPopup::Update() {
    // The count is tested first, so the ticker advances only while a countdown runs.
    if (m_RemainAdDelay <= 0 || !m_Tick.Advance())
        return;
    --m_RemainAdDelay;
    ShowRemainAdDelay();
}
