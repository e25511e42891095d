/*
 * Runs the hub's life cycle and passes notifications on to the methods that answer them.
 * Initialization builds the child screens and ends hidden; Show then refreshes the badges and
 * entries, restarts the banner and ghost routines, and greets the player. While the hub runs,
 * Update polls the hallway and message badges and moves the slide. The scene on show is kept in
 * m_SceneType, which CheckResult compares with the question it is asked.
 */
#include "lobby/hub/UILobby.h"

#include "engine/runtime/Random.h"
#include "framework/assets/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/PreferenceManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "services/analytics/AppEventManager.h"
#include "shop/events/UIEventPopup.h"

namespace {

constexpr int kTextAskToQuit = 600222;
constexpr int kTextAutoNotice = 600249;

} // namespace

void UILobby::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;

    GameManager& screens = GameManager::Instance();
    screens.Push<UILobbyCharacter>({}, m_TransOfContent.Get());
    screens.Push<UIWardrobe>({}, m_TransOfContent.Get());
    m_QuestProgress = UIQuestProgress::Take(*m_TransOfQuest, Depth + 1);
    // UpdateBottomBar refreshes the controls only when the scene changes, and the scene starts as
    // Lobby, so their first state has to be set here.
    UpdateSceneControls();

    m_Focus = screens.AddApplicationFocusEvent(Guarded([this](bool focused) { OnFocusChanged(focused); }));
    AppEventManager::Instance().AppEventLobbyArrive();
    Hide();
}

void UILobby::DisposeObject() {
    // The member is emptied before the widget is disposed of, so a later UpdateQuestProgress finds
    // null and leaves the widget alone.
    if (const Handle<UIQuestProgress> widget = std::exchange(m_QuestProgress, nullptr))
        widget->DisposeObject();
    GameManager::Instance().Pop<UIWardrobe>();
    Y8Layer::DisposeObject();
}

void UILobby::Show() {
    // It may be showing already, with its routines running.
    StopAllRoutines();
    Y8Layer::Show();
    SoundManager::Instance().PlayBGM(kBUNDLE_NAME::Sound, "LOBBY");

    GameManager::Instance().Notify<UIAsset>(AssetNotify::HideExit);
    m_RootOfRestartCritical->SetActive(false);
    m_RootOfLoading->SetActive(false);
    CheckMail();

    UpdateEpisode();
    UpdateDailyReward();
    UpdateQuestProgress();
    // This may start the banner routine. The stop at the top of Show keeps a second showing from
    // running two banner loops side by side, and does the same for Ghost below.
    UpdateLobbyBanner();
    m_Map->UpdateUI();
    m_EpisodeProgress->UpdateUI();
    m_RootOfOfferwallEvent->SetActive(TableManager::Instance().IsPossibleEvent(EventActionData::kTYPE::Offerwall));

    GreetPlayer();
    StartRoutine(Ghost());
    RefreshRemoveAdButton();
}

void UILobby::Hide() {
    // Lets go of a drag in progress; otherwise the next UpdateSlide would carry on with the old
    // touch object.
    m_TransOfTouch = nullptr;
    Y8Layer::Hide();
}

void UILobby::Notify(const Notification& notification) {
    switch (const kNOTIFY value = notification.As<kNOTIFY>()) {
    case kNOTIFY::AttendanceCheck: return CheckAttendance();
    case kNOTIFY::ShowEventPopup: return ShowEventPopup();
    case kNOTIFY::ShowAutoNotice: return ShowAutoNotice();
    case kNOTIFY::ShowTapjoy: return NetworkManager::ShowTapjoy();

    case kNOTIFY::ShowLobbyScene: return ShowLobbyScene();
    case kNOTIFY::ShowCriticalWardrobe: return ShowCriticalWardrobe();
    case kNOTIFY::ActiveLoading: return m_RootOfLoading->SetActive(true);
    case kNOTIFY::DeactiveLoading: return m_RootOfLoading->SetActive(false);

    case kNOTIFY::CancelSpinOff: return CancelSpinOff();
    case kNOTIFY::CancelMemory: return ResultGiveUpSpinOff();
    case kNOTIFY::ChangeSpinOffChar: return ChangeSpinOffChar();
    // The three choices share one handler, which gets the value itself to tell them apart.
    case kNOTIFY::SelectedPlaySpinOff:
    case kNOTIFY::SelectedMemory1:
    case kNOTIFY::SelectedMemory2: return SelectedPlaySpinOff(value);
    case kNOTIFY::RefreshPreferenceDegree: return m_Map->UpdateUI();
    case kNOTIFY::UpdateMapParticle: return m_Map->UpdateParticle();

    case kNOTIFY::InitHallWay: return m_SpriteOfHallwayNew->Object().SetActive(false);
    case kNOTIFY::CheckMail: return CheckMail();
    case kNOTIFY::UpdateEpisode: return UpdateEpisode();
    case kNOTIFY::CheckDailyReward: return UpdateDailyReward();
    case kNOTIFY::UpdateQuestProgress: return UpdateQuestProgress();
    case kNOTIFY::RefreshRemoveAd: return RefreshRemoveAdButton();

    // These are questions, answered by CheckResult; sent as plain notifications they do nothing.
    case kNOTIFY::CheckLobby:
    case kNOTIFY::CheckWardrobe:
    case kNOTIFY::CheckMap: return;
    }
}

bool UILobby::CheckResult(const Notification& question) {
    switch (question.As<kNOTIFY>()) {
    case kNOTIFY::CheckLobby: return m_SceneType == kSCENE_TYPE::Lobby;
    case kNOTIFY::CheckWardrobe: return m_SceneType == kSCENE_TYPE::Wardrobe;
    case kNOTIFY::CheckMap: return m_SceneType == kSCENE_TYPE::Map;
    default: return false;
    }
}

void UILobby::OnEscapeEvent() {
    PlayConfirmSound();
    Ask(BundleText(kTextAskToQuit), &UtilManager::KillApp);
}

void UILobby::Update() {
    // The badges are polled here, but each check is held back by its own ticker; the slide moves
    // on every call.
    CheckHallway();
    CheckNewDM();
    UpdateSlide();
}

/// Starts the chain of tutorial, attendance and events at its first link that is due. Each calls for the next.
void UILobby::GreetPlayer() {
    const DataManager& player = DataManager::Instance();
    // A recorded attendance counts as a finished tutorial, so the key is found below even if this
    // device did not have it yet.
    if (player.GetGameData().ATTENDANCE_DT != 0)
        PreferenceManager::SaveInt(kLOCAL_DATA::Tutorial, 1);

    if (PreferenceManager::HasKey(kLOCAL_DATA::Tutorial)) {
        if (player.IsNewAttendance())
            CheckAttendance();
        else
            ShowEventPopup();
    } else if (!player.IsReviewVersion()) {
        // Reached only without the tutorial key. A player who already has an ending skips the
        // tutorial, and the saved key lets the next greeting go on to attendance or events.
        if (player.GetGameData().ENDING_LIST.empty())
            GameManager::Instance().Push<UITutorial>();
        else
            PreferenceManager::SaveInt(kLOCAL_DATA::Tutorial, 1);
    }
}

void UILobby::CheckAttendance() {
    // Tested again here because the AttendanceCheck notification also leads to this method,
    // without the test in GreetPlayer.
    if (DataManager::Instance().IsNewAttendance())
        GameManager::Instance().Push<UIAttendancePopup>();
}

void UILobby::ShowEventPopup() {
    // The exchange returns the old flag and sets it in one step: the first call goes on, and later
    // ones return while the flag stays set, even if no popup was obtained.
    if (std::exchange(m_IsActiveEventPopup, true))
        return;
    if (auto* popup = GameManager::Instance().PushAndGet<UIEventPopup>()) {
        // If the script cannot be loaded, the popup gets an empty JSON array instead.
        popup->UpdateUI(ResourceManager::LoadBundleJson(kBUNDLE_NAME::Scripts, "Scripts/EVENT").value_or("[]"),
                        DataManager::Instance().ServerData().DT);
    }
}

void UILobby::ShowAutoNotice() {
    const DataManager& player = DataManager::Instance();
    // Told only in the first round, when the next episode is the one right after kPROL_INDEX.
    if (player.GetGameData().ROUND_OF_EPISODE == 1 && player.GetNextEpisodeIndex() == Constants::kPROL_INDEX + 1)
        Tell(BundleText(kTextAutoNotice));
}

Routine UILobby::Ghost() {
    // The first delay is 0, so an animation plays as soon as none is running; after that the pause
    // is drawn between 1 and 5 seconds. The loop has no end of its own and relies on
    // StopAllRoutines.
    for (float delay = 0;; delay = Random::Range(1.0F, 5.0F)) {
        while (m_AnimationOfGhost->IsPlaying())
            co_await NextFrame{};
        // The wait begins only after the previous animation has ended, so the delay is a pause
        // between animations and not the time from start to start.
        co_await Seconds{delay};
        m_AnimationOfGhost->Play(EnumName(Random::Range(0, 2) == 0 ? kGHOST_ANI::Ghost_1 : kGHOST_ANI::Ghost_2));
    }
}
