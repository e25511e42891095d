/*
 * Shows the endings whose condition is met and starts the chosen one as a story, with the selected
 * code deciding whether a tap marks a character or plays the ending.
 */
#include "story/ending/UIEndingSelector.h"

#include "player/DataManager.h"
#include "story/StoryManager.h"

void UIEndingSelector::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;

    int charCode = CHAR_101;
    // Entries are paired with consecutive codes from CHAR_101, so their order decides whose item
    // count is tested.
    for (const Handle<SceneObject>& root : m_RootOfEnding) {
        root->SetActive(StoryManager::IsEndingCondition(charCode, DataManager::Instance().GetItemCount(charCode)));
        ++charCode;
    }
    Select(0);
    Show();
}

void UIEndingSelector::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Pop<UIEndingSelector>();
}

void UIEndingSelector::Select(int charCode) {
    m_SelectedCharCode = charCode;
    int owner = CHAR_101;
    for (const Handle<SceneObject>& mark : m_RootOfSelectedEnding)
        mark->SetActive(owner++ == charCode);
}

void UIEndingSelector::PlayEnding(int charCode) {
    if (charCode != 0 && charCode != m_SelectedCharCode) {
        Select(charCode);
        return;
    }
    PlayConfirmSound();
    StoryManager& story = StoryManager::Instance();
    story.PrepareEpisode(kEPISODE_TYPE::Ending);
    story.SetSpinOffCharCode(charCode);
    // If the episode does not start, the selector stays open with its mark.
    if (story.StartEpisode())
        GameManager::Instance().Pop<UIEndingSelector>();
}
