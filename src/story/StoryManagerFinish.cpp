// What follows the last line: the reward, one transaction, and the way back.

#include "story/StoryManager.h"

#include "engine/base/Log.h"
#include "framework/Shortcuts.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "rewards/UIHallwayReward.h"
#include "services/account/AchievementManager.h"
#include "services/ads/AppLovinManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/talk/UITalkLog.h"

namespace {

int Value(int id) {
    return TableManager::Instance().GetValue(id);
}

/// Shows rubies that have been granted already.
void ShowRubies(int count, bool offersVideo, const Action& onClosed) {
    // If the popup cannot be pushed, nothing would ever close it, so onClosed is called here; the
    // callers pass the step that leaves the story.
    if (auto* popup = GameManager::Instance().PushAndGet<UIHallwayReward>(onClosed))
        popup->UpdateUI(Constants::kITEM_RUBY, count, offersVideo);
    else
        onClosed();
}

/// What the player gets for a promised item; nothing when it is given only once and they have had it.
std::optional<ITEM_DATA> DrawReward(int itemCode) {
    const TableManager& tables = TableManager::Instance();
    const ItemTableData* item = tables.GetCanBeObtainItemData(itemCode);
    if (!item)
        return std::nullopt;
    // An ordinary item is given once. A puzzle box is replaced by a piece drawn now, so
    // m_RewardItemData can hold a different item from the one m_RewardCode names.
    if (item->TYPE != ItemTableData::kTYPE::RandomPuzzleBox)
        return ITEM_DATA{item->ITEM_CODE, 1};
    if (const auto piece = tables.PickGachaRewardData(Constants::kITEM_PUZZLE_RND_BOX))
        return ITEM_DATA{piece->ITEM_CODE, piece->QTY};
    return std::nullopt;
}

} // namespace

// May run twice in one play. The first time, a reward is drawn and shown and nothing is recorded;
// the next time m_RewardItemData is already set, so Skip records the play. Without a reward Skip
// follows at once, and a replay passes by both.
void StoryManager::EndOfLines() {
    if (m_IsReplay)
        LeaveWithFade();
    else if (m_RewardItemData || !UpdateRewardItem())
        Skip();
}

bool StoryManager::UpdateRewardItem() {
    if (m_RewardCode != 0)
        m_RewardItemData = DrawReward(m_RewardCode);
    if (!m_RewardItemData)
        return false;
    if (auto* popup = GameManager::Instance().PushAndGet<UIHallwayReward>())
        popup->UpdateUI(*m_RewardItemData);
    return true;
}

void StoryManager::Skip() {
    // exchange raises the flag and answers its old value, so the first call goes on and a second
    // one returns before any request is sent.
    if (std::exchange(m_IsFinished, true))
        return;

    NetworkManager& network = NetworkManager::Instance();
    switch (m_PreparedEpisodeType) {
    case kEPISODE_TYPE::Memory_01:
    case kEPISODE_TYPE::Memory_02:
    // These kinds send no finish request of their own: at most the item is requested, and leaving
    // follows it.
    case kEPISODE_TYPE::Gift: ObtainRewardItem(ThenLeave()); break;
    case kEPISODE_TYPE::DLC:
        // The item request gets no follow-up, because leaving hangs on the DLC request alone;
        // passing ThenLeave to both would leave twice.
        ObtainRewardItem({});
        network.ReqFinishedDLC(m_DLCIndex, ThenLeave());
        break;
    case kEPISODE_TYPE::Card:
        ObtainRewardItem({});
        FinishCard();
        break;
    case kEPISODE_TYPE::TrueEnding: FinishTrueEnding(); break;
    default: FinishCatalogueEpisode(); break;
    }
}

// Without a reward there is no request to wait for, so the next step is invoked directly.
void StoryManager::ObtainRewardItem(const Action& then) const {
    if (m_RewardItemData)
        NetworkManager::Instance().ReqObtainItem(m_RewardCode, *m_RewardItemData, then);
    else
        Invoke(then);
}

void StoryManager::FinishCard() {
    // The rubies belong to the first finish only; a card story finished before is left without a
    // request.
    if (DataManager::Instance().GetIsUserFinishedCardStory(m_CardStoryIndex)) {
        LeaveWithFade();
        return;
    }
    NetworkManager::Instance().ReqFinishedCard(m_CardStoryIndex, [leave = ThenLeave()] {
        ShowRubies(Value(Constants::kIVALUE_CARD_REWARD_RUBY), false, leave);
    });
}

// The reward travels inside this request, as it does for catalogue episodes, so ObtainRewardItem
// is not called as well.
void StoryManager::FinishTrueEnding() {
    NetworkManager::Instance().ReqEnableTrueEnding(m_RewardItemData, ThenLeave());
}

// The prepared kind picks the request. A critical episode with a wrong choice drops through to
// FinishEpisode, like the ordinary kinds.
void StoryManager::FinishCatalogueEpisode() {
    const DIRECTION_SEQ_DATA* row = GetCurrentDirectionSeqData();
    if (!row) {
        Log::Error("The catalogue has no row {} to record as finished", m_EpisodeIndex);
        LeaveWithFade();
    } else if (m_PreparedEpisodeType == kEPISODE_TYPE::Ending) {
        FinishEnding();
    } else if (m_PreparedEpisodeType == kEPISODE_TYPE::Critical && m_IsSuccessCritical) {
        FinishCritical();
    } else {
        FinishEpisode(*row);
    }
}

void StoryManager::FinishEnding() const {
    // The round goes up and the gifts are cleared only in the callback. It opens the
    // finished-ending screen instead of leaving, so the fade has to be started from elsewhere, as
    // the FinishedEpisode report does.
    NetworkManager::Instance().ReqFinishedEnding(m_EpisodeIndex, GrantedBoxCode(), m_RewardItemData, [] {
        GAME_DATA& save = DataManager::Instance().UserData();
        ++save.ROUND_OF_EPISODE;
        save.GIFTS.clear();

        GameManager& screens = GameManager::Instance();
        screens.Hide<UIAsset>();
        screens.Hide<UITalkBox>();
        screens.Hide<UICharacter>();
        screens.Push<UIFinishedEnding>();
    });
}

void StoryManager::FinishCritical() {
    // The index is copied, so the callback marks the episode that was played even if another has
    // been prepared meanwhile.
    const auto onRecorded = [index = m_EpisodeIndex, leave = ThenLeave()] {
        DataManager::Instance().AddCriticalEpisode(index);
        leave();
    };
    NetworkManager::Instance().ReqFinishedCritical(m_EpisodeIndex, m_DicOfPreferenceDegree, GrantedBoxCode(),
                                                   m_RewardItemData, onRecorded);

    // Counts along with the achievements from 1: if the episode is the one GetCriticalIndex(2)
    // answers, FinishedCritical2 is reported. This does not wait for the request above.
    int number = 0;
    for (const kACHIEVEMENT achievement :
         {kACHIEVEMENT::FinishedCritical1, kACHIEVEMENT::FinishedCritical2, kACHIEVEMENT::FinishedCritical3}) {
        if (GetCriticalIndex(++number) == m_EpisodeIndex)
            AchievementManager::Instance().ReportProgress(achievement);
    }
}

void StoryManager::FinishEpisode(const DIRECTION_SEQ_DATA& row) {
    // The bonus for these two kinds must be added before the request below, which carries the
    // affection gains.
    if (m_PreparedEpisodeType == kEPISODE_TYPE::Patrol)
        AddPreferenceDegree(m_SpinOffCharCode, Value(Constants::kIVALUE_PATROL_APPEAL));
    if (m_PreparedEpisodeType == kEPISODE_TYPE::NightWatch)
        AddPreferenceDegree(m_SpinOffCharCode, Value(Constants::kIVALUE_PRECAUTION_APPEAL));

    // Decided by the row's own EP_TYPE, not by the prepared kind; 0 means that no ruby popup is
    // shown.
    const int rubies = row.EP_TYPE == kEPISODE_TYPE::Episode ? Value(Constants::kIVALUE_EPISODE_REWARD) : 0;
    const auto onRecorded = [rubies, leave = ThenLeave()] {
        if (rubies != 0)
            ShowRubies(rubies, true, leave);
        else
            leave();
    };
    // A row with MAIN 1 is sent as 0 in place of its index: INDEX 12 goes out as 0 with MAIN 1,
    // and as 12 otherwise.
    NetworkManager::Instance().ReqFinishedEpisode(row.EP_TYPE, row.MAIN == 1 ? 0 : row.INDEX, m_DicOfPreferenceDegree,
                                                  GrantedBoxCode(), m_RewardItemData, onRecorded);
}

Action StoryManager::ThenLeave() {
    return Guarded([this] { LeaveWithFade(); });
}

void StoryManager::LeaveWithFade() {
    // Raised here too, because replays and early exits do not pass through Skip; a later Skip then
    // records nothing.
    m_IsFinished = true;
    if (!m_IsReplay)
        AppEventManager::Instance().EndEpisode(m_PreparedEpisodeType);

    GameManager::Instance().Notify<UITalkBox>(TalkBoxNotify::HideTalkBox);
    FadeThen(Guarded([this] { LeaveBehindFade(); }));
}

void StoryManager::LeaveBehindFade() {
    // Must be asked before DisposeScript, which resets the m_IsRewardAdView that the answer
    // depends on.
    if (!CheckAdContition()) {
        DisposeScript();
        return;
    }
    // Ends the play before the advertisement opens, so Notify ignores late reports from the
    // layers; the rest of the clean-up waits until it closes.
    m_State = kSTATE::None;
    GameManager::Instance().Notify<UIAsset>(AssetNotify::HideExit);
    const Action onClosed = Guarded([this] {
        DisposeScript();
        NetworkManager::Instance().ReqAdCompleteIsCount();
    });
    AppLovinManager::Instance().ShowInterstitial(onClosed, [] { NetworkManager::Instance().ReqAdViewIsCount(); });
}

bool StoryManager::CheckAdContition() const {
    const bool isEnding =
        m_PreparedEpisodeType == kEPISODE_TYPE::Ending || m_PreparedEpisodeType == kEPISODE_TYPE::TrueEnding;
    // The threshold itself is excluded: with a value of 10, episode 10 shows nothing and 11 may.
    // The rate is checked last, only when all else allows an advertisement.
    return !m_IsRewardAdView && !isEnding && !DataManager::Instance().IsRemoveAd() &&
           m_EpisodeIndex > Value(Constants::kIVALUE_START_INTERSTITIAL_AD) &&
           UtilManager::CheckRate(Value(Constants::kIVALUE_RATE_INTERSTITIAL_AD));
}

void StoryManager::DisposeScript() {
    // Closes the stage before the screens behind it are shown again.
    DisposeUI();
    m_State = kSTATE::None;

    GameManager& screens = GameManager::Instance();
    screens.Show<UIAsset>();
    screens.Show<UILobby>();
    screens.Show<UIDLC>();
    screens.Show<UICardInfo>();
    screens.Show<UICardList>();
    screens.Hide<UICriticalSituation>();
    screens.Notify<UILobby>(LobbyNotify::ShowLobbyScene);
    screens.Pop<UIStoryOption>();
}

// Clears the reward and the marks of this play. m_IsFinished stays as it is, so a finish reported
// late is still turned away, and the affection gains are not touched here either.
void StoryManager::DisposeUI() {
    m_RewardItemData.reset();
    m_RewardCode = 0;
    m_IsReplay = false;
    m_IsRewardAdView = false;
    UITalkLog::Clear();

    GameManager& screens = GameManager::Instance();
    screens.Hide<UITalkBox>();
    screens.Hide<UIBackground>();
    screens.Hide<UICharacter>();
    screens.Hide<UIDistractor>();
    screens.Hide<UIAnimationEffect>();
    screens.Hide<UIScreenEffect>();
    if (!DataManager::Instance().IsRemoveAd())
        AppLovinManager::Instance().HideBanner();
}
