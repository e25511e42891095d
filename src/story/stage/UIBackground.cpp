/*
 * Shows the background picture and turns the Back key or a GiveUp notification into a question,
 * whose confirmation restarts the game or tells StoryManager to give up.
 */
#include "story/stage/UIBackground.h"

#include "player/DataManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextGiveUp = 600037;

void GiveUp() {
    const DataManager& data = DataManager::Instance();
    // A new player has no lobby to go back to yet.
    if (data.GetNextEpisodeIndex() == Constants::kPROL_INDEX && data.GetFinishedEpisodeCount() == 0)
        RestartGame();
    else
        StoryManager::Instance().Notify(StoryManager::kNOTIFY::GiveUp);
}

void AskToGiveUp() {
    // Auto mode ends before the question appears, and nothing here turns it back on if the player
    // declines.
    StoryManager::Instance().SetAuto(StoryManager::kAUTO::None);
    Ask(BundleText(kTextGiveUp), GiveUp);
}

} // namespace

void UIBackground::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    Hide();
}

void UIBackground::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    // UIEntryEffect switches the Back key off while its card is up and on again when it is
    // disposed of.
    case kNOTIFY::EnableGiveUp: EscapeEvent = true; break;
    case kNOTIFY::DisableGiveUp: EscapeEvent = false; break;
    case kNOTIFY::GiveUp: AskToGiveUp(); break;
    }
}

void UIBackground::OnEscapeEvent() {
    // With no story prepared there is nothing to give up. The GiveUp notification skips this test.
    if (StoryManager::Instance().GetPreparedEpisodeType() != kEPISODE_TYPE::None)
        AskToGiveUp();
}

void UIBackground::UpdateUI(std::string_view name) const {
    ShowPicture(*m_Texture, kBUNDLE_NAME::Textures, Format("Textures/BG/{0}.png", name));
}
