/*
 * Reads the steps from a script table, shows one for each accepted touch, and after the last pops
 * itself and starts the first practice conversation. An empty table goes from Initialization
 * straight to Close.
 */
#include "chat/list/UIDMTutorial.h"

#include "chat/DMManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "player/NetworkManager.h"
#include "player/ScriptTable.h"
#include "player/TableManager.h"

void UIDMTutorial::Initialization() {
    Y8Layer::Initialization();
    // It takes the Back key only to keep the list from closing under it.
    EscapeEvent = true;
    m_ListOfStep = ReadScriptTable<DMTutorialData>(Format(DMManager::kDM_SCRIPT_DIRECTORY, "DM_TUTORIAL"));
    if (m_ListOfStep.empty())
        Log::Warning("[DM] DM_TUTORIAL has no steps");
    // Sent on opening and not after the last step, so it goes out even when the player leaves
    // halfway.
    NetworkManager::Instance().ReqFinishedDMTutorial();
    UpdateTutorial();
}

void UIDMTutorial::UpdateIndex() {
    const std::int64_t frame = Time::FrameCount();
    // Two touches in one frame advance one step: the first stores the frame number, and the second
    // finds it equal.
    if (m_IsClosing || std::exchange(m_LastAdvanceFrame, frame) == frame)
        return;
    ++m_Index;
    UpdateTutorial();
}

void UIDMTutorial::UpdateTutorial() {
    if (m_Index < m_ListOfStep.size())
        ShowStep(m_ListOfStep[m_Index]);
    else
        Close();
}

void UIDMTutorial::Close() {
    m_IsClosing = true;
    m_ListOfStep.clear();
    GameManager::Instance().Pop<UIDMTutorial>();

    // Here and not in DisposeObject, which a restart calls as well.
    const auto practice = TableManager::Instance().GetTypeDMStorySeqList(DMStorySeqData::kTYPE::Tutorial);
    if (practice.empty())
        Log::Warning("[DM] DM_STORY_SEQ has no tutorial conversation");
    else
        DMManager::Instance().StartDM(practice.front());
}
