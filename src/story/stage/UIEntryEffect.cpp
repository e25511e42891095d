/*
 * Shows the opening card for the prepared kind of story and holds the story back until the card is
 * gone. EndAnimation pops the layer after a short delay, and DisposeObject then sends
 * BeginEpisode. Giving up by the Back key is disabled for just this span, so the two notifications
 * to UIBackground must stay paired.
 */
#include "story/stage/UIEntryEffect.h"

#include "framework/sound/SoundManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextEpisodeNumber = 610002;

} // namespace

void UIEntryEffect::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
    GameManager::Instance().Notify<UIBackground>(BackgroundNotify::DisableGiveUp);

    const StoryManager& story = StoryManager::Instance();
    if (SceneObject* root = RootOf(story.GetPreparedEpisodeType()))
        root->SetActive(true);
    // Without a current row the label keeps the text it has.
    if (const DIRECTION_SEQ_DATA* row = story.GetCurrentDirectionSeqData())
        m_LabelOfEpisode->SetText(BundleText(kTextEpisodeNumber, row->EPISODE_NO));

    SoundManager::Instance().PlayEffect(kBUNDLE_NAME::Sound, kSOUND_EFFECT::EnterEpisode);
    Show();
}

void UIEntryEffect::DisposeObject() {
    // Sent from here rather than from EndAnimation, so the story begins however the card comes to
    // be disposed of.
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::BeginEpisode);
    GameManager::Instance().Notify<UIBackground>(BackgroundNotify::EnableGiveUp);
    Y8Layer::DisposeObject();
}

void UIEntryEffect::EndAnimation() {
    // Half a second passes before the pop. The callback finds the layer by its type and holds no
    // pointer to it.
    CallAfter(kDESTROY_DELAY, [] { GameManager::Instance().Pop<UIEntryEffect>(); });
}

SceneObject* UIEntryEffect::RootOf(kEPISODE_TYPE type) const {
    switch (type) {
    case kEPISODE_TYPE::Prologue: return m_RootOfPrologue.Get();
    case kEPISODE_TYPE::Episode: return m_RootOfEpisode.Get();
    case kEPISODE_TYPE::Critical: return m_RootOfCritical.Get();
    case kEPISODE_TYPE::Patrol: return m_RootOfPatrol.Get();
    case kEPISODE_TYPE::NightWatch: return m_RootOfNightWatch.Get();
    // Several kinds share a card: both endings use one, and the two memories and the gift another.
    case kEPISODE_TYPE::Ending:
    case kEPISODE_TYPE::TrueEnding: return m_RootOfEnding.Get();
    case kEPISODE_TYPE::Memory_01:
    case kEPISODE_TYPE::Memory_02:
    case kEPISODE_TYPE::Gift: return m_RootOfMemory.Get();
    case kEPISODE_TYPE::DLC: return m_RootOfDLC.Get();
    case kEPISODE_TYPE::Card: return m_RootOfCard.Get();
    default: return nullptr;
    }
}
