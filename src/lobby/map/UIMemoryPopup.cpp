/*
 * Receives the player at the keeper held by the story player, with either a remark and two memory
 * buttons or a line of thanks. A notification records which of the two it is, shows the layer and
 * fills it; choosing a memory or escaping hides it and tells the hub what comes next. The gift
 * list is pushed as a child for the choice and popped on every hide.
 */
#include "lobby/map/UIMemoryPopup.h"

#include "engine/runtime/Random.h"
#include "player/DataManager.h"
#include "story/StoryManager.h"

namespace {

// Both run through the keepers in order.
constexpr int kTextFirstRemark = 600137;
constexpr int kTextFirstThanks = 600189;
constexpr int kRemarksEach = 10;

// Each keeper has a block of ten texts: the third keeper's starts at 600137 + 2 * 10 = 600157. A
// code outside the range gives an empty text.
std::string RandomRemark(int keeper) {
    if (keeper < CHAR_101 || keeper > CHAR_105)
        return {};
    return BundleText(kTextFirstRemark + (keeper - CHAR_101) * kRemarksEach + Random::Range(0, kRemarksEach));
}

} // namespace

void UIMemoryPopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    Hide();
}

void UIMemoryPopup::Hide() {
    GameManager& screens = GameManager::Instance();
    screens.Pop<UIGiftList>();
    Y8Layer::Hide();
    screens.Notify<UILobby>(LobbyNotify::UpdateMapParticle);
}

void UIMemoryPopup::Notify(const Notification& notification) {
    m_Notify = notification.As<kNOTIFY>();
    Show();
    if (m_Notify == kNOTIFY::SelectMemory)
        UpdateSelectMemory();
    else
        m_LabelMessage->SetText(
            BundleText(kTextFirstThanks + StoryManager::Instance().GetSpinOffCharCode() - CHAR_101));
}

void UIMemoryPopup::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Notify<UILobby>(m_Notify == kNOTIFY::SelectMemory ? LobbyNotify::CancelMemory
                                                                              : LobbyNotify::DeactiveLoading);
    Hide();
}

void UIMemoryPopup::UpdateSelectMemory() {
    const int keeper = StoryManager::Instance().GetSpinOffCharCode();
    m_LabelMessage->SetText(RandomRemark(keeper));
    ShowSprite(*m_SpriteChar, "Cha_" + std::to_string(keeper), "1");
    m_SpriteChar->MakePixelPerfect();

    const DataManager& player = DataManager::Instance();
    m_ButtonOfMemory1->UpdateUI(keeper, player.IsEnableMemory(keeper, 1), ThenPlay(LobbyNotify::SelectedMemory1));
    // Passing 0 makes the button ask for all the endings, but whether the memory is active still
    // depends on this keeper.
    m_ButtonOfMemory2->UpdateUI(0, player.IsEnableMemory(keeper, 2), ThenPlay(LobbyNotify::SelectedMemory2));

    GameManager& screens = GameManager::Instance();
    screens.Push<UIGiftList>({}, &Object());
    screens.Notify<UILobby>(LobbyNotify::UpdateMapParticle);
}

Action UIMemoryPopup::ThenPlay(LobbyNotify memory) {
    return Guarded([this, memory] {
        // Hidden first, so that the popup and its gift list are out of the way when the hub starts
        // or sells the story.
        Hide();
        GameManager::Instance().Notify<UILobby>(memory);
    });
}
