/*
 * Runs the screen of the timed quest. The progress widget derives the state from the save record;
 * UpdateUI has it read the record again, copies the state and sets up texts and buttons to match.
 * Update catches a quest that ends while the screen is open. Starting, hurrying and ending are
 * network requests whose answers lead back to UpdateUI. The reward layer is pushed and popped
 * together with this screen.
 */
#include "lobby/hallway/UIHallWay.h"

#include "lobby/hallway/QuestClock.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "rewards/UIHallwayReward.h"
#include "services/ads/RewardedVideo.h"

using namespace Constants;

namespace {

constexpr int kTextStart = 600118;
constexpr int kTextWatchVideo = 600119;
constexpr int kTextAskToHurry = 600120;
constexpr int kTextUnderRepair = 800015;
constexpr int kTextNeedsRepair = 800033;

// A reference into the save record, so that Initialization can assign the place through it.
int& Place() {
    return DataManager::Instance().UserQuestData().INDEX;
}

int HurryPrice() {
    return TableManager::Instance().GetValue(kIVALUE_QUEST_REDUCTION_PRICE);
}

} // namespace

void UIHallWay::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;

    GameManager::Instance().Push<UIQuestReward>();
    m_QuestProgress = UIQuestProgress::Take(*m_TransOfProgress, Depth + 1);
    if (m_QuestProgress)
        m_QuestProgress->Show();
    // 0 means that no place is chosen yet. The pick has to precede UpdateUI, which needs the place
    // for the picture and the texts.
    if (Place() == 0)
        Place() = TableManager::Instance().GetRandomQuestIndex(kNONE);
    UpdateUI();
}

void UIHallWay::DisposeObject() {
    // The member is emptied before the widget is given back, so that Update and UpdateUI no longer
    // reach a widget that belongs to the pool.
    if (const Handle<UIQuestProgress> widget = std::exchange(m_QuestProgress, nullptr))
        widget->DisposeObject();
    GameManager::Instance().Pop<UIQuestReward>();
    Y8Layer::DisposeObject();
}

void UIHallWay::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::Change)
        UpdateUI();
}

void UIHallWay::OnEscapeEvent() {
    GameManager::Instance().Pop<UIHallWay>();
}

void UIHallWay::UpdateUI() {
    if (!m_QuestProgress)
        return;
    // CurrentState only returns what the last reading stored, so the reading has to come first.
    m_QuestProgress->CheckRemainTime();
    m_State = m_QuestProgress->CurrentState();
    UpdateLayout();
    GameManager::Instance().Notify<UIQuestReward>(QuestRewardNotify::Refresh);
}

void UIHallWay::Update() {
    // m_State holds the state last laid out. The widget moves to Done by itself, and this
    // difference is the sign to lay out again.
    if (m_QuestProgress && m_QuestProgress->CurrentState() != m_State)
        UpdateUI();
    if (m_State == kSTATE::Progressing)
        UpdateAdButton();
}

void UIHallWay::UpdateLayout() const {
    if (m_State == kSTATE::Ready)
        m_LabelOfSubTitle->SetText(BundleText(kTextNeedsRepair));
    else if (m_State == kSTATE::Progressing)
        m_LabelOfSubTitle->SetText(BundleText(kTextUnderRepair, BundleText(Place())));
    else
        m_LabelOfSubTitle->SetText({});
    m_LabelOfConfirmButton->SetText(BundleText(m_State == kSTATE::Ready ? kTextStart : kTEXT_CONFIRM));
    m_LabelOfRuby->SetText(std::to_string(HurryPrice()));

    m_RootOfChangeButton->SetActive(m_State == kSTATE::Ready);
    m_RootOfConfirmButton->SetActive(m_State != kSTATE::Progressing);
    m_RootOfRubyButton->SetActive(m_State == kSTATE::Progressing);
    m_RootOfAdButton->SetActive(false);
    // Done last, once it is settled which buttons are active.
    m_GridOfBtn->Reposition();
    ShowPicture(*m_TextureOfPlace, kBUNDLE_NAME::Textures, Format("Textures/Hallway/Hallway_{0}.png", Place()));
}

void UIHallWay::UpdateAdButton() {
    const int seconds = QuestClock::SecondsUntilVideo();
    // The caption is rewritten only when the number of seconds changes. 125 seconds read 02:05,
    // and minutes are not split into hours, so 3600 read 60:00.
    if (std::exchange(m_AdRemainTime, seconds) == seconds)
        return;
    m_LabelOfAdButton->SetText(seconds > 0 ? Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60)
                                           : BundleText(kTextWatchVideo));
}

void UIHallWay::OnTouchConfirm() {
    if (m_State == kSTATE::Done) {
        EndQuest();
    } else if (m_State == kSTATE::Ready) {
        NetworkManager::Instance().ReqStartQuest([this] {
            PlayConfirmSound();
            UpdateUI();
        });
    }
}

// A quest that is already done is collected instead, without asking for rubies.
void UIHallWay::OnTouchUseRuby() {
    if (m_State == kSTATE::Done) {
        EndQuest();
    } else if (m_State == kSTATE::Progressing) {
        PlayConfirmSound();
        Ask(BundleText(kTextAskToHurry), Guarded([this] { HurryWithRubies(); }));
    }
}

void UIHallWay::OnTouchChangeQuest() {
    PlayConfirmSound();
    GameManager::Instance().Push<UIHallwayChange>();
}

void UIHallWay::OnTouchShowAd() {
    if (QuestClock::SecondsUntilVideo() == 0)
        WatchRewardedVideo(Guarded([this] { HurryWithVideo(); }));
}

bool UIHallWay::IsStillRunning() {
    // Refreshing first makes m_State current, and if the quest has ended the screen already shows
    // it when the speed-up is dropped.
    UpdateUI();
    return m_State == kSTATE::Progressing;
}

void UIHallWay::HurryWithRubies() {
    if (!IsStillRunning() || !DataManager::Instance().HasRuby(HurryPrice(), true))
        return;
    NetworkManager::Instance().ReqReductionQuestByRuby(HurryPrice(),
                                                       [this] { ShowHurried(kIVALUE_QUEST_REDUCTION_SEC_FOR_RUBY); });
}

void UIHallWay::HurryWithVideo() {
    if (IsStillRunning())
        NetworkManager::Instance().ReqReductionQuestByAd([this] { ShowHurried(kIVALUE_QUEST_REDUCTION_SEC_FOR_AD); });
}

void UIHallWay::ShowHurried(int valueId) {
    // The sweep has to be set up before UpdateUI: it starts from the remaining time last read,
    // which UpdateUI replaces with the shortened one.
    m_QuestProgress->ReductionEffect(valueId);
    UpdateUI();
}

void UIHallWay::EndQuest() {
    const TableManager& tables = TableManager::Instance();
    const int nextPlace = tables.GetRandomQuestIndex(kNONE);
    // Picked for the place just finished, before the request that also carries the next one. If
    // the table yields nothing, the reward is empty, and the answer then skips the sound and the
    // popup.
    const ItemQtyData reward = tables.PickQuestRewardData(Place()).value_or(ItemQtyData{});
    NetworkManager::Instance().ReqEndQuest(nextPlace, reward, [this, reward] {
        UpdateUI();
        GameManager& screens = GameManager::Instance();
        screens.Notify<UILobby>(LobbyNotify::InitHallWay);
        if (reward.IsEmpty())
            return;
        PlaySound(kSOUND_EFFECT::GetItem);
        if (auto* popup = screens.PushAndGet<UIHallwayReward>())
            popup->UpdateUI(reward);
    });
}
