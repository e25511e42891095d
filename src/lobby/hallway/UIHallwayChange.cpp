/*
 * Offers to move the quest for rubies or for a video. Both ways end in ReqChangeQuest, whose
 * answer pops this layer and then has the hallway refresh itself. The caption of the video button
 * is checked against the game clock on every Update.
 */
#include "lobby/hallway/UIHallwayChange.h"

#include "lobby/hallway/QuestClock.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "services/ads/RewardedVideo.h"

namespace {

constexpr int kTextWatchVideo = 800034;

int ChangePrice() {
    return TableManager::Instance().GetValue(Constants::kIVALUE_QUEST_CHANGE_PRICE);
}

} // namespace

void UIHallwayChange::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    UpdateAdLabel();
    m_LabelOfRubyQty->SetText(std::to_string(ChangePrice()));
    Show();
}

void UIHallwayChange::OnEscapeEvent() {
    PlayConfirmSound();
    GameManager::Instance().Pop<UIHallwayChange>();
}

// Static, with a callback that captures nothing, so the answer does not depend on this layer's
// still being there.
void UIHallwayChange::ReqChangeQuest(int price) {
    NetworkManager::Instance().ReqChangeQuestPlace(price, [] {
        GameManager& screens = GameManager::Instance();
        screens.Pop<UIHallwayChange>();
        screens.Notify<UIHallWay>(HallWayNotify::Change);
    });
}

void UIHallwayChange::UpdateAdLabel() {
    const int seconds = QuestClock::SecondsUntilVideo();
    // Besides sparing needless rewrites, the stored seconds decide whether the video button works.
    // 65 seconds read 01 : 05, and at 0 the invitation to watch takes their place.
    if (std::exchange(m_RemainTime, seconds) == seconds)
        return;
    m_LabelOfAd->SetText(seconds > 0 ? Format("{0:D2} : {1:D2}", seconds / 60, seconds % 60)
                                     : BundleText(kTextWatchVideo));
}

void UIHallwayChange::OnBtnChangeQuestWithAd() {
    if (m_RemainTime > 0)
        PlayConfirmSound();
    else
        WatchRewardedVideo(Guarded([] { ReqChangeQuest(0); }));
}

void UIHallwayChange::OnBtnChangeQuestWithRuby() {
    PlayConfirmSound();
    if (DataManager::Instance().HasRuby(ChangePrice(), true))
        ReqChangeQuest(ChangePrice());
}
