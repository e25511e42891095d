#include "chat/list/UIDMTutorial.h"

#include "chat/DMAssets.h"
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
    NetworkManager::Instance().ReqFinishedDMTutorial();
    ShowStep();
}

void UIDMTutorial::OnTouchScreen() {
    if (!m_RootOfEvent->IsActiveSelf())
        Advance();
}

void UIDMTutorial::Advance() {
    const std::int64_t frame = Time::FrameCount();
    if (m_IsClosing || std::exchange(m_LastAdvanceFrame, frame) == frame)
        return;
    ++m_Index;
    ShowStep();
}

void UIDMTutorial::ShowStep() {
    if (m_Index >= m_ListOfStep.size()) {
        Close();
        return;
    }
    const DMTutorialData& step = m_ListOfStep[m_Index];
    m_RootOfEvent->SetActive(step.EVENT);
    m_RootOfScript->SetActive(step.SCRIPT != 0);
    if (step.SCRIPT != 0)
        m_LabelOfScript->SetText(BundleText(step.SCRIPT));
    m_TextureOfIllust->SetPicture(step.ILLUST.empty() ? nullptr : DMAssets::LoadIllust(step.ILLUST));
    ShowArrow(step.ARROW);
}

void UIDMTutorial::ShowArrow(const ArrowData& arrow) const {
    constexpr float kQuarterTurn = 90;
    m_RootOfArrow->SetActive(arrow.TYPE != ArrowData::kDIRECTION::None);
    m_RootOfArrow->SetRotation(arrow.TYPE == ArrowData::kDIRECTION::Left ? kQuarterTurn : -kQuarterTurn);
    m_RootOfArrow->SetPosition({static_cast<float>(arrow.POS_X), static_cast<float>(arrow.POS_Y)});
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
