/*
 * Keeps the auto and log buttons in step with the story. Their visibility is worked out again in
 * every LateUpdate, but the auto sprite changes only on Show or on a notification. The touch
 * handlers change the story's auto mode and leave the sprite to UpdateAutoStatus.
 */
#include "story/talk/UIStoryOption.h"

#include "player/DataManager.h"
#include "services/ads/AppLovinManager.h"
#include "story/StoryManager.h"
#include "story/talk/UITalkBox.h"

using kAUTO = StoryManager::kAUTO;

void UIStoryOption::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
    Show();
}

void UIStoryOption::Show() {
    Y8Layer::Show();
    UpdateButtons();
    UpdateAutoStatus();
}

void UIStoryOption::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::UpdateAutoStatus)
        UpdateAutoStatus();
}

void UIStoryOption::UpdateButtons() const {
    // They come and go with the talk box, or they would hang over fades, the wardrobe and the ending.
    const auto* talkBox = GameManager::Instance().GetObject<UITalkBox>();
    // The talk box may not exist yet, and the prologue offers neither button.
    const bool isShown = talkBox && talkBox->IsBoxShown() &&
                         StoryManager::Instance().GetPreparedEpisodeType() != kEPISODE_TYPE::Prologue;
    m_RootOfLog->SetActive(isShown);
    m_RootOfAuto->SetActive(isShown);
}

void UIStoryOption::UpdateAutoStatus() const {
    switch (StoryManager::Instance().Auto()) {
    case kAUTO::None: m_SpriteOfAuto->SetSpriteName("bt_auto3"); break;
    case kAUTO::Fast: m_SpriteOfAuto->SetSpriteName("bt_auto1"); break;
    case kAUTO::Fast2X: m_SpriteOfAuto->SetSpriteName("bt_auto2"); break;
    }
}

void UIStoryOption::OnTouchAuto() {
    PlayConfirmSound();
    StoryManager& story = StoryManager::Instance();
    const bool hasReadItAll = DataManager::Instance().ROUND_OF_EPISODE() > 0;
    if (story.Auto() == kAUTO::None)
        story.SetAuto(kAUTO::Fast);
    else
        story.SetAuto(story.Auto() == kAUTO::Fast && hasReadItAll ? kAUTO::Fast2X : kAUTO::None);
}

void UIStoryOption::OnTouchLog() {
    PlayConfirmSound();
    // Auto mode is switched off so that the story does not run on behind the log.
    StoryManager::Instance().SetAuto(kAUTO::None);
    GameManager::Instance().Push<UITalkLog>(Action([] { AppLovinManager::Instance().ShowBanner(); }));
    AppLovinManager::Instance().HideBanner();
}
