/*
 * Takes the player from start-up through sign-in to the lobby or the prologue, driven mostly by
 * notifications. SuccessValidation loads the bundle data and signs in with the saved login type.
 * Success leads to the notice and then to the start button, while failure brings up the sign-in
 * buttons. A touch on the start area then loads the services, pools and screens of the game, and
 * MoveToLobby closes the title. Each stage relies on what the one before it has loaded.
 */
#include "title/UITitle.h"

#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "framework/assets/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "services/account/AchievementManager.h"
#include "services/account/FirebaseManager.h"
#include "services/ads/AppLovinManager.h"
#include "services/ads/TapjoyManager.h"
#include "services/analytics/ActiveUserTracker.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppEventManager.h"
#include "services/privacy/PrivacyManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextAskToQuit = 600222;

/// What outlasts a restart, and so any one title.
struct TitleMemory : SingletonObject<TitleMemory> {
    bool m_IsAlreadyShowAppOpenAd = false;
};

struct AchievementRow {
    int INDEX = 0;
    std::string CODE;
};
BOOST_DESCRIBE_STRUCT(AchievementRow, (), (INDEX, CODE))

template <class... Screen>
void PushInOrder() {
    (GameManager::Instance().Push<Screen>(), ...);
}

void CreatePools() {
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIDistractorSlot>(3);
    pools.Create<UIWardrobeSlot>(5);
    pools.Create<UIGift>();
    pools.Create<UIAssetDirection>();
    pools.Create<UITalkLogSlot>();
    pools.Create<UIItemSlot>();
    pools.Create<UIMailSlot>();
    pools.Create<UIQuestProgress>();
}

} // namespace

// Also runs on SignOut, so it has to hide again whatever a sign-in revealed: the start button, the
// other buttons and the portraits.
void UITitle::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    SoundManager::Instance().PlayBGM("TITLE");

    // A language without a logo of its own keeps the template's.
    const std::string language = LocalizationSettings::Instance().GetCurrentLanguageToString();
    if (auto logo = ResourceManager::LoadResource<Picture>("Texture/" + language))
        m_TextureOfLogo->SetPicture(std::move(logo));

    m_RootOfButtons->SetActive(false);
    m_RootOfStartGame->SetActive(false);
    ShowSignInButtons(false);
    for (const Handle<Sprite>& portrait : m_SpriteOfCharacter)
        portrait->SetEnabled(false);
}

void UITitle::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::LoginSuccess: UpdateLoginState(); break;
    case kNOTIFY::LoginFailur: UpdateLoginFailurState(); break;
    case kNOTIFY::SignOut: Initialization(); break;
    case kNOTIFY::ExitNotice: UpdateExitNotice(); break;
    case kNOTIFY::SuccessValidation: CheckAutoLogin(); break;
    case kNOTIFY::ShowAppOpenAd: ShowAppOpenAd(); break;
    }
}

void UITitle::OnEscapeEvent() {
    // The title is up, and can be left, before the bundles' texts are.
    const bool isBundle = TextManager::Instance().HasBundleText(kTextAskToQuit);
    Ask(isBundle ? BundleText(kTextAskToQuit) : LocalText(kTextAskToQuit), UtilManager::KillApp, {},
        {.isBundle = isBundle});
}

void UITitle::OnTouchConfig() {
    PlayConfirmSound();
    GameManager::Instance().Push<UIConfig>();
}

void UITitle::OnTouchGuest() {
    PlayConfirmSound();
    GameManager::Instance().Push<UIGuestLoginPopup>();
    GameManager::Instance().Show<UIGuestLoginPopup>();
}

void UITitle::IvroShowAgeText() {
    GameManager::Instance().Push<IvroAgeTextPanel>();
}

void UITitle::IvroStartGame() {
    // StartToGame hides the start root at once, so a second touch fails here. The top check keeps
    // touches meant for a popup from starting the game.
    if (m_RootOfStartGame->IsActiveSelf() && GameManager::Instance().IsTop<UITitle>())
        StartToGame();
}

void UITitle::Update() {
    if (Input().PointerWentDown() && UtilManager::GetTouchObject(EnumName(kTAG::InputTouchObject)))
        IvroStartGame();
}

void UITitle::SignIn(kLOGIN_TYPE type) {
    PlayConfirmSound();
    NetworkManager::Instance().ReqSignIn(type);
}

// The sign-in request goes last, because its answer moves the title on and needs the data and
// tables loaded here. If it fails, LoginFailur offers the buttons.
void UITitle::CheckAutoLogin() {
    DataManager& data = DataManager::Instance();
    data.InitializationBundle();
    TableManager::Instance().LoadBundleResource();
    StoryManager::Instance().Initialization();
    TextManager::Instance().LoadBundleTextFile(kBUNDLE_NAME::Scripts, "Scripts/STRING_SERVER.json");
    FirebaseManager::Instance().SetPushable(data.GetConfigData().PUSH);
    NetworkManager::Instance().ReqSignIn(data.GetConfigData().LOGIN_TYPE);
}

void UITitle::UpdateLoginState() {
    // Consent is passed on before the ad SDK starts, so that the SDK begins with the player's
    // choice.
    PrivacyManager::Instance().SetPrivacyConsent();
    AppLovinManager::Instance().Initialization();
    ShowSignInButtons(false);
    // A review version skips the notice and goes straight to the start button. Otherwise the
    // notice is pushed about a frame later, and the start button waits for ExitNotice.
    if (DataManager::Instance().IsReviewVersion())
        UpdateExitNotice();
    else
        CallAfter(Time::Delta(), ShowNotice);
    UpdateEndingCharacter();
}

void UITitle::UpdateLoginFailurState() const {
    m_RootOfButtons->SetActive(true);
    ShowSignInButtons(true);
}

void UITitle::UpdateExitNotice() const {
    m_RootOfStartGame->SetActive(true);
    m_RootOfButtons->SetActive(true);
}

void UITitle::ShowSignInButtons(bool shown) const {
    m_RootOfBtnGoogle->SetActive(shown);
    m_RootOfBtnGuest->SetActive(shown);
    // The Apple button stays hidden whatever the argument says.
    m_RootOfApple->SetActive(false);
}

void UITitle::ShowNotice() {
    GameManager::Instance().Push<UINotice>();
}

void UITitle::UpdateEndingCharacter() const {
    // Stops at the shorter of the two lists, so a template with fewer sprites than codes is not
    // overrun.
    for (std::size_t i = 0; i < std::min(kCharacterCodes.size(), m_SpriteOfCharacter.size()); ++i) {
        const int code = kCharacterCodes[i];
        // Portraits without an ending stay disabled, as Initialization left them.
        if (!DataManager::Instance().HasAnEnding(StoryManager::GetEndingIndex(code, kEPISODE_TYPE::Ending)))
            continue;
        ShowSprite(*m_SpriteOfCharacter[i], "TitleCharacter", std::to_string(code));
        m_SpriteOfCharacter[i]->SetEnabled(true);
    }
}

void UITitle::ShowAppOpenAd() {
    AppLovinManager& ads = AppLovinManager::Instance();
    if (TitleMemory::Instance().m_IsAlreadyShowAppOpenAd || !ads.IsReadyInterstitialAd())
        return;
    AppEventManager::Instance().ShowAppOpenAdEvent();
    // The flag is set in the callback, so a call that finds no ad ready leaves the chance open for
    // a later one.
    ads.ShowInterstitial([] { TitleMemory::Instance().m_IsAlreadyShowAppOpenAd = true; });
}

void UITitle::StartToGame() {
    m_RootOfStartGame->SetActive(false);
    NetworkManager::Instance().Initialization();
    ActiveUserTracker::Instance().CheckActiveTime();
    LoadInGameResources(MoveToLobby);
}

void UITitle::LoadInGameResources(const Action& callback) {
    GameManager::Instance().Show<UINetworkProgress>();
    // The exchange lets these services be set up on the first pass only; the pools and screens
    // below are requested on every pass.
    if (!std::exchange(m_IsInit, true)) {
        TapjoyManager::Instance().initialization();
        InitAchievement();
        InitIAP();
    }

    CreatePools();
    // The screens are pushed from left to right, in the order written. UILobby and UIAsset must be
    // among them before the callback, since MoveToLobby shows both.
    PushInOrder<UITalkBox, UIBackground, UICharacter, UILobby, UICriticalSituation, UIScreenEffect, UIAnimationEffect,
                UIAsset, UIDistractor, UICostumePopup, UIUpperBodyPopup, UIMemoryPopup>();
    Yarrow8::AnalyticsManager::Instance().SetUserID(FirebaseManager::Instance().GetUUID());
    GameManager::Instance().Hide<UINetworkProgress>();
    // Comes last, because MoveToLobby pops this title; nothing after it should use the title's
    // members.
    Invoke(callback);
}

void UITitle::InitAchievement() {
    std::vector<std::string> codes;
    // The codes are passed on in the order of the table's rows; INDEX does not sort them.
    for (const auto& row : UtilManager::ParseToBundleData<AchievementRow>(kBUNDLE_NAME::Scripts, "Scripts/ACHIEVEMENT"))
        codes.push_back(row.CODE);
    AchievementManager::Instance().Initialization(AchievementManager::Keys(), codes);
}

void UITitle::InitIAP() {
    NetworkManager::Instance().ListenToPurchases();
}

void UITitle::MoveToLobby() {
    PlayConfirmSound();
    GameManager& screens = GameManager::Instance();
    screens.Pop<UITitle>();

    const DataManager& data = DataManager::Instance();
    // A player whose next episode is the prologue goes straight into it, unless TRUE_ENDING is 1.
    // If the episode does not start, the lobby opens instead, so the player is not left without a
    // screen.
    if (data.GetNextEpisodeIndex() == Constants::kPROL_INDEX && data.GetGameData().TRUE_ENDING != 1) {
        StoryManager::Instance().PrepareEpisode(Constants::kPROL_INDEX);
        if (StoryManager::Instance().StartEpisode())
            return;
    }
    screens.Show<UILobby>();
    screens.Show<UIAsset>();
}
