/*
 * Shows the stored configuration in the settings widgets and writes the player's changes back to
 * it. Initialization copies CONFIG_DATA into the widgets; from then on the sliders and toggles
 * edit the same object through Config() and pass the new value to the sound, vibration or push
 * service. Volume and vibration changes stay in memory until the next SaveConfigData, at the
 * latest the one in DisposeObject. The remaining handlers lead to another screen, a mail or a web
 * page.
 */
#include "settings/UIConfig.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "sdk/ZovSDKManager.h"
#include "services/account/FirebaseManager.h"
#include "services/push/PushManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextMailSubject = 600082;
constexpr int kTextBannedMailSubject = 600310;
constexpr int kLocalTextSupportAddress = 600081;
constexpr int kLocalTextMailOpening = 600278;
constexpr std::array kLocalTextsOfMailBody{600279, 600274, 600275, 600276, 600277};

CONFIG_DATA& Config() {
    return DataManager::Instance().GetConfigData();
}

// Touches no widget and no member of the screen, so it can run after the screen has closed.
void StorePush(bool isEnable) {
    Config().PUSH = isEnable;
    DataManager::Instance().SaveConfigData();
    FirebaseManager::Instance().SetPushable(isEnable);
}

} // namespace

void UIConfig::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    // A story in play loses its auto mode when the settings open, and DisposeObject below does not
    // put it back.
    if (StoryManager& story = StoryManager::Instance(); story.IsPlay())
        story.SetAuto(StoryManager::kAUTO::None);

    const CONFIG_DATA& config = Config();
    m_IsPersonalAd = config.IS_PERSONAL_AD;
    // True means draw only: nothing is saved and no consent is sent. m_IsPersonalAd must be set
    // first, since the drawing reads it.
    UpdatePersonalAd(true);
    (config.VIBRATE ? m_ToggleVibrateOn : m_ToggleVibrateOff)->SetOn(true);
    UpdatePush();
    m_SliderBGM->SetValue(config.VOLUME_BGM);
    m_SliderEffect->SetValue(config.VOLUME_EFFECT);
    // OnTouchSignOut tests this status, so signing out is offered only while AUTO_LOGIN is set.
    m_ButtonStatusOfSignOut->SetStatus(config.AUTO_LOGIN);
    // Goes through OpenPage, so the confirm sound also plays when the screen opens.
    OnTouchDefault();

    ivro_GiftButton->SetActive(true);
    ivro_CheckUpdateButton->SetActive(true);
    ivro_CheckUpdateLabel->SetText("检查更新 v" + App().GetPlatform().GetDevice().Version());
}

void UIConfig::DisposeObject() {
    DataManager::Instance().SaveConfigData();
    Y8Layer::DisposeObject();
}

// Lets another screen start the support mail as if its button had been tapped here.
void UIConfig::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::ContactUs)
        OnTouchContact();
}

void UIConfig::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Pop<UIConfig>();
}

void UIConfig::OpenPage(bool isPrivacy) const {
    PlayConfirmSound();
    m_RootOfDefault->SetActive(!isPrivacy);
    m_RootOfPrivacy->SetActive(isPrivacy);
}

void UIConfig::OnChangeBGMVolume() {
    const float volume = m_SliderBGM->Value();
    // The exchange stores the new value and returns the old one. Moving from 0.5 to 0.6 reaches
    // the SoundManager, while a repeated event at 0.6 does not.
    if (std::exchange(Config().VOLUME_BGM, volume) != volume)
        SoundManager::Instance().SetBGMVolume(volume);
}

void UIConfig::OnChangeEffectVolume() {
    const float volume = m_SliderEffect->Value();
    if (std::exchange(Config().VOLUME_EFFECT, volume) != volume)
        SoundManager::Instance().SetEffectVolume(volume);
}

void UIConfig::OnTouchVibrateOnOff(bool isEnable) {
    PlaySound(kSOUND_EFFECT::ChoiceConfirm);
    Config().VIBRATE = isEnable;
    UtilManager::Instance().SetActiveVibrate(isEnable);
}

// Turning push off needs no permission and is stored at once. Turning it on is stored only after a
// grant; either kind of refusal just redraws the toggles from PUSH, which undoes the player's tap
// on screen.
void UIConfig::OnTouchPushOnOff(bool isEnable) {
    PlaySound(kSOUND_EFFECT::ChoiceConfirm);
    if (!isEnable) {
        StorePush(false);
        return;
    }
    // A permission counts even when it comes after the screen has closed.
    const Action showStored = Guarded([this] { UpdatePush(); });
    // Only the redraw is guarded, not the storing. PUSH must be written before showStored reads
    // it.
    const Action granted = [showStored] {
        StorePush(true);
        showStored();
    };
    PushManager::Instance().RequestPushPermissionAndroid(granted, showStored, showStored);
}

void UIConfig::UpdatePush() const {
    (Config().PUSH ? m_TogglePushOn : m_TogglePushOff)->SetOn(true);
}

// Pop names the type to close, so the settings go even though UILanguage was pushed after them.
void UIConfig::OnTouchLanguage() {
    PlayConfirmSound();
    GameManager::Instance().Push<UILanguage>();
    GameManager::Instance().Pop<UIConfig>();
}

void UIConfig::OnTouchContact() {
    PlayConfirmSound();
    std::string body;
    // The pieces are joined in the array's order with nothing added between them, so any line
    // breaks must be in the texts.
    for (const int id : kLocalTextsOfMailBody)
        body += LocalText(id);
    // A ban changes only the subject; the address, body and account details are the same for
    // everyone.
    const bool isBanned = DataManager::Instance().GetGameData().IS_BAN;
    UtilManager::SendToMail(LocalText(kLocalTextSupportAddress),
                            BundleText(isBanned ? kTextBannedMailSubject : kTextMailSubject),
                            LocalText(kLocalTextMailOpening), body, FirebaseManager::Instance().GetUUID(),
                            EnumName(Config().LOGIN_TYPE), Config().BUNDLE_VERSION);
}

void UIConfig::OnTouchFAQ() {
    UtilManager::OpenURL(DataManager::Instance().ServerData().FAQ);
}

// Unlike the language screen, the gift panel opens with the settings left in place.
void UIConfig::OnTouchIvroGiftButton() {
    GameManager::Instance().Push<IvroUIGiftPanel>();
}

void UIConfig::OnTouchIvroCheckUpdateButton() {
    ZovSDKManager::Instance().updateApk();
}

void UIConfig::OnTouchCheat() {
    // The reply captures nothing from this screen, so it does not depend on the settings still
    // being open.
    NetworkManager::Instance().ReqCheat([] {
        GameManager::Instance().Notify<UILobby>(LobbyNotify::RefreshPreferenceDegree);
        ShowToast("Success!");
    });
}
