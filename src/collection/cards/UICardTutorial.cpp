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
    UpdateTutorial();
}

void UICardTutorial::DisposeObject() {
    m_ListOfTutorialData.clear();
    Y8Layer::DisposeObject();
}

void UICardTutorial::OnTouchScreen() {
    if (!m_RootOfBtnEvent->IsActiveSelf())
        UpdateIndex();
}

void UICardTutorial::OnTouchEvent() {
    const CardTutorialData* step = GetCurrentTutorial();
    if (step && !step->REWARD.empty()) {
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
    const CardTutorialData* step = GetCurrentTutorial();
    if (!step) {
        FinishTutorial();
        return;
    }
    m_RootOfBtnEvent->SetActive(step->EVENT);

    m_RootOfScript->SetActive(step->SCRIPT != 0);
    if (step->SCRIPT != 0)
        m_LabelOfScript->SetText(BundleText(step->SCRIPT));

    m_TextureOfImage->SetPicture(nullptr);
    const std::string picture = Format("Textures/DM/{0}.png", step->ILLUST);
    m_TextureOfImage->Object().SetActive(!step->ILLUST.empty() &&
                                         ShowPicture(*m_TextureOfImage, kBUNDLE_NAME::Textures, picture));
    m_TextureOfImage->MakePixelPerfect();

    const ArrowData& arrow = step->ARROW;
    m_RootOfArrow->SetActive(arrow.TYPE != ArrowData::kDIRECTION::None);
    m_RootOfArrow->SetPosition({static_cast<float>(arrow.POS_X), static_cast<float>(arrow.POS_Y)});
    m_RootOfArrow->SetRotation(arrow.TYPE == ArrowData::kDIRECTION::Left ? 90 : -90);
}

void UICardTutorial::UpdateIndex() {
    ++m_Index;
    UpdateTutorial();
}
