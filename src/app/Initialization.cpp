/*
 * Boots the game in two halves. OnCreate starts the services, sound, settings and local text and
 * subscribes to the restart, store and save events; Start then pushes the logo, which is handed
 * ReadyToStart to fill the pools and push the first screens. A restart repeats only the second
 * half: RestartGame clears the screens, and FinishRestart empties the managers before it calls
 * ReadyToStart again.
 */
#include "app/Initialization.h"

#include "app/ServiceWiring.h"
#include "engine/scene/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/Screen.h"
#include "framework/assets/AssetBundleConstants.h"
#include "framework/assets/BundleManager.h"
#include "framework/assets/ResourceManager.h"
#include "framework/core/GameEvents.h"
#include "framework/core/Tags.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/IAPManager.h"
#include "services/analytics/ActiveUserTracker.h"
#include "services/push/PushManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextSaveFailed = 990001;
/// Every action saves, so a full disk would otherwise bury the screen in toasts.
constexpr float kSecondsBetweenWarnings = 10;
constexpr float kSecondsBeforeLogo = 0.5F;

} // namespace

void Initialization::OnCreate() {
    GameManager& game = GameManager::Instance();
    game.Initialization();
    game.SetDefaultScreenSize(kScreenSize.x, kScreenSize.y);

    StartServices();
    InitSound();
    // The volumes are set on the sound manager, so this follows InitSound.
    ApplySettings();
    LoadLocalText();

    game.SetUIRootTag(EnumName(kTAG::UIRoot));
    PoolManager::Instance().Initialization(EnumName(kTAG::UIRoot));
    // ReadyToStart creates this pool again, because a restart clears the pools and does not come
    // through here.
    PoolManager::Instance().Create<UIToast>();

    // The subscriptions are members of an object that outlives restarts, so they are made once and
    // FinishRestart need not renew them.
    m_RestartRequests = GameEvents::Instance().OnRestartRequested.Subscribe([this] { RestartGame(); });
    m_StoreConnection = IAPManager::Instance().OnConnect.Subscribe(
        [](bool connecting) { GameEvents::Instance().OnServiceConnection.Raise(connecting); });
    m_FailedSaves = App().Store().OnFlushFailed().Subscribe([this](const std::string&) { WarnOfFailedSave(); });
}

void Initialization::InitSound() {
    SoundManager& sound = SoundManager::Instance();
    sound.SetAudioSourceForBGMTag(EnumName(kTAG::AudioSourceForBGM));
    sound.SetAudioSourceForEffectTag(EnumName(kTAG::AudioSourceForEffect));
    sound.SetBGMRootPath("Sound/BGM/");
    sound.SetEffectRootPath("Sound/Effect/");
    sound.Initialization();
}

void Initialization::ApplySettings() {
    // The settings below are read from the data manager, so it has to be initialized first.
    DataManager::Instance().Initialization();
    const CONFIG_DATA& settings = DataManager::Instance().GetConfigData();
    UtilManager::Instance().SetActiveVibrate(settings.VIBRATE);
    SoundManager::Instance().SetBGMVolume(settings.VOLUME_BGM);
    SoundManager::Instance().SetEffectVolume(settings.VOLUME_EFFECT);
}

void Initialization::LoadLocalText() {
    TextManager::Instance().LoadLocalTextFile("Scripts/STRING_LOCAL");
}

void Initialization::InitToReady() {
    GameManager::Instance().Push<UILogo>(ReadyToStart);
}

void Initialization::InitToPreConsentChecking() {
    PushManager::Instance().Initialization();
}

void Initialization::InitPrivacy() {
    CallAfter(kSecondsBeforeLogo, InitToReady);
}

Routine Initialization::WaitForGraphicsDevice() {
    // A platform has its renderer before the application exists, so only the first frame is left to wait for.
    co_await NextFrame{};
    InitPrivacy();
}

void Initialization::ReadyToStart() {
    const AssetBundleConstants& bundles = AssetBundleConstants::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    // These settings are made here and not in OnCreate, because FinishRestart disposes of the
    // ResourceManager and they have to be given again.
    resources.SetResourceLoadType(bundles.UseBundle);
    resources.SetBundleTargetDirectory(bundles.BundleTargetDirectory);
    resources.SetBundleAtlasDirectory("Atlas");

    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIToast>();
    pools.Create<UINoticeSlot>();
    pools.Create<UITouchEffect>();
    BuildSdkPanels();

    GameManager& game = GameManager::Instance();
    game.SetTouchEffectType<UITouchEffect>();
    game.Push<UINetworkProgress>();
    game.Push<UIPopup>();
    game.Push<UISubTitlePopup>();
    game.Push<UITitle>();
    game.Push<UIValidClient>();
}

void Initialization::RestartGame() {
    // The exchange sets the flag and returns its old value, so the first request passes, and a
    // second one returns at once until FinishRestart lowers the flag.
    if (std::exchange(m_IsRestarting, true))
        return;
    LoadLocalText();
    SoundManager::Instance().Clear();
    StoryManager::Instance().DisposeObject();
    // The old screens last one more frame, with their data already gone; nothing may reach them.
    GameManager::Instance().Show<UINetworkProgress>();
    // The rest of the restart is a callback of the clearing, so the pools and managers are not
    // emptied while screens still use them.
    StartRoutine(GameManager::Instance().Clear([this] { FinishRestart(); }));
}

void Initialization::FinishRestart() {
    m_IsRestarting = false;
    PoolManager::Instance().Clear();
    ActiveUserTracker::Instance().DisposeObject();
    ResourceManager::Instance().DisposeObject();
    BundleManager::Instance().DisposeObject();
    // RestartGame cleared the sound manager. Only its initialization is repeated; the tags and
    // root paths from InitSound are not set again.
    SoundManager::Instance().Initialization();
    // This has to come last: it fills the pools and sets up the ResourceManager that the steps
    // above have emptied.
    ReadyToStart();
}

void Initialization::WarnOfFailedSave() {
    if (m_QuietAfterWarning.IsAlive())
        return;
    ShowToast(LocalText(kTextSaveFailed));
    // The delayed call does nothing; its handle is the timer. Failures while it is alive are
    // dropped, not queued: of failures at 0, 4 and 11 seconds, the first and the last show a
    // toast.
    m_QuietAfterWarning = CallAfter(kSecondsBetweenWarnings, [] {});
}
