/*
 * Walks through the steps of a script table, one for each tap. m_Index is the current step, and
 * running past the last one closes the layer. A step with a reward also asks the server for it,
 * and the reply tells the card list to add the new cards.
 */
#include "collection/cards/UICardTutorial.h"

#include "engine/base/Log.h"
#include "player/NetworkManager.h"
#include "player/Rows.h"
#include "player/ScriptTable.h"

namespace {

constexpr const char* kSteps = "Scripts/Card/CARD_TUTORIAL";
constexpr int kTextCardsReceived = 1101013;

} // namespace

void UICardTutorial::Initialization() {
    Y8Layer::Initialization();
    m_ListOfTutorialData = ReadScriptTable<CardTutorialData>(kSteps);
    if (m_ListOfTutorialData.empty())
        Log::Warning("[Card] {} has no steps", kSteps);
    // With an empty table there is no first step, so this call closes the tutorial at once.
    UpdateTutorial();
}

void UICardTutorial::DisposeObject() {
    m_ListOfTutorialData.clear();
    Y8Layer::DisposeObject();
}

void UICardTutorial::OnTouchEvent() {
    const CardTutorialData* step = GetCurrentTutorial();
    if (step && !step->REWARD.empty()) {
        // The next step does not wait for the reply. The callback captures nothing from the
        // tutorial, so it can still run after the last step has closed it.
        NetworkManager::Instance().ReqCompleteCardTutorial(step->REWARD, [] {
            GameManager::Instance().Notify<UICardList>(CardListNotify::RefreshCard);
            ShowToast(kTextCardsReceived);
        });
    }
    UpdateIndex();
}

const CardTutorialData* UICardTutorial::GetCurrentTutorial() const {
    return Rows::At(m_ListOfTutorialData, m_Index);
}

void UICardTutorial::UpdateTutorial() {
    if (const CardTutorialData* step = GetCurrentTutorial())
        ShowStep(*step);
    else
        FinishTutorial();
}

void UICardTutorial::UpdateIndex() {
    ++m_Index;
    UpdateTutorial();
}
