/*
 * Draws one keeper's affection gauge and answers a tap on the keeper. The tap stores the keeper in
 * the story player; then a prepared patrol or night watch brings up an invitation made of the talk
 * box, the figure and the choices, while other episode types open the memory popup. The choices go
 * back to the hub as lobby notifications, and the hub does the buying and starting.
 */
#include "lobby/map/UIMapSlot.h"

#include "lobby/map/Keepers.h"
#include "player/DataManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/StoryManager.h"
#include "story/choice/UIDistractor.h"
#include "story/stage/UICharacter.h"
#include "story/talk/UITalkBox.h"

namespace {

constexpr int kTextGiveUp = 600051;
constexpr int kTextSomeoneElse = 600052;
constexpr int kTextGoTogether = 600053;
constexpr int kTextInvitation = 600066;

} // namespace

void UIMapSlot::UpdateUI(float fraction) const {
    m_SpriteGauge->SetFillAmount(fraction);
    // A fraction above 1 counts as full too. The particles are started only when they are not
    // running, so a refresh does not restart them.
    m_Particle->Object().SetActive(fraction >= 1);
    if (fraction >= 1 && !m_Particle->IsPlaying())
        m_Particle->Play();
}

void UIMapSlot::UpdateParticleRenderQueue() const {
    using kSIDE = RenderQueueController::kTYPE;
    const GameManager& screens = GameManager::Instance();
    const Y8Layer* top = screens.GetTopLayer();
    if (!top)
        return;
    // Over the bare hub the sparkles go in front of their gauge; under a covering panel they go
    // behind a widget of that layer.
    if (screens.IsTop<UILobby>() || !top->GetPanel())
        m_RenderQueueController->UpdateController(m_SpriteGauge.Get(), kSIDE::Front);
    else
        m_RenderQueueController->UpdateController(top->Object().GetComponentInChildren<Widget>(), kSIDE::Back);
}

void UIMapSlot::OnBtnSpinOff() const {
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::MapCharacter);
    PlayConfirmSound();
    GameManager& screens = GameManager::Instance();
    screens.Notify<UILobby>(LobbyNotify::ActiveLoading);

    StoryManager& story = StoryManager::Instance();
    // Has to come before either branch, since both the popup and the invitation take the keeper
    // from the story player.
    story.SetSpinOffCharCode(m_CharCode);
    if (IsWatchDuty(story.GetPreparedEpisodeType()))
        Invite();
    else
        screens.Notify<UIMemoryPopup>(MemoryPopupNotify::SelectMemory);
}

void UIMapSlot::Invite() const {
    GameManager& screens = GameManager::Instance();
    screens.Pop<UIMonologue>();
    if (auto* talkBox = screens.GetObject<UITalkBox>()) {
        talkBox->UpdateUI(0, BundleText(kTextInvitation, KeeperName(m_CharCode)));
        talkBox->Show();
    }
    if (auto* figure = screens.GetObject<UICharacter>())
        figure->UpdateUI(m_CharCode);

    auto* menu = screens.GetObject<UIDistractor>();
    if (!menu)
        return;
    // The ticket is only named as the price here; the hub checks for it once the choice is made.
    if (DataManager::Instance().HasAnSpinOff(StoryManager::Instance().GetCurrentSpinOffIndex()))
        menu->AddSpinOffSelectUI(kTextGoTogether, LobbyNotify::SelectedPlaySpinOff);
    else
        menu->AddSpinOffSelectUI(kTextGoTogether, LobbyNotify::SelectedPlaySpinOff, Constants::kITEM_TICKET, 1);
    menu->AddSpinOffSelectUI(kTextSomeoneElse, LobbyNotify::ChangeSpinOffChar);
    menu->AddSpinOffSelectUI(kTextGiveUp, LobbyNotify::CancelSpinOff);
    menu->UpdateSpinOffUI();
}
