/*
 * Shows the parts of a tutorial step and turns taps into progress. The button's active state, set
 * by ShowStep, doubles as the flag that makes OnTouchScreen ignore taps.
 */
#include "chat/UIStepTutorial.h"

#include "chat/DMAssets.h"

void UIStepTutorial::OnTouchScreen() {
    if (!m_RootOfBtnEvent->IsActiveSelf())
        UpdateIndex();
}

void UIStepTutorial::ShowScript(int textId) const {
    m_RootOfScript->SetActive(textId != 0);
    if (textId != 0)
        m_LabelOfScript->SetText(BundleText(textId));
}

void UIStepTutorial::ShowIllust(const std::string& name) const {
    m_TextureOfImage->SetPicture(name.empty() ? nullptr : DMAssets::LoadIllust(name));
    m_TextureOfImage->MakePixelPerfect();
    // Checking the picture itself hides the view both for an empty name and for one that failed to
    // load.
    m_TextureOfImage->Object().SetActive(m_TextureOfImage->GetPicture() != nullptr);
}

void UIStepTutorial::ShowArrow(const ArrowData& arrow) const {
    constexpr float kQuarterTurn = 90;
    m_RootOfArrow->SetActive(arrow.TYPE != ArrowData::kDIRECTION::None);
    // Positive angles turn left. None also gets the right-hand turn, but is hidden.
    m_RootOfArrow->SetRotation(arrow.TYPE == ArrowData::kDIRECTION::Left ? kQuarterTurn : -kQuarterTurn);
    m_RootOfArrow->SetPosition({static_cast<float>(arrow.POS_X), static_cast<float>(arrow.POS_Y)});
}
