#pragma once

#include "engine/widgets/Grid.h"
#include "framework/Screen.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/ui/UIButtonStatus.h"

/// Offers the languages that the game is written in, and restarts it in the chosen one.
class UILanguage : public Y8Layer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

private:
    void OnTouchUS() { Choose(SystemLanguage::English); }
    void OnTouchzhTW() { Choose(SystemLanguage::ChineseTraditional); }
    void OnTouchzhCN() { Choose(SystemLanguage::ChineseSimplified); }
    void OnTouchjaJP() { Choose(SystemLanguage::Japanese); }
    void OnTouchjaSpanish() { Choose(SystemLanguage::Spanish); }
    void OnTouchKorean() { Choose(SystemLanguage::Korean); }
    void OnTouchRussian() { Choose(SystemLanguage::Russian); }
    void OnTouchFrench() { Choose(SystemLanguage::French); }
    void OnTouchGerman() { Choose(SystemLanguage::German); }
    void OnTouchPortuguese() { Choose(SystemLanguage::Portuguese); }
    void Choose(SystemLanguage language);
    void OnTouchComfirm();

    /// Each child is a toggle, named after its language and hidden until that is listed.
    Handle<Grid> m_GridOfLanguage;
    Handle<UIButtonStatus> m_ButtonStatusOfConfirm;
    SystemLanguage m_ChoiceLanguage = SystemLanguage::English;

    DESCRIBE_COMPONENT(UILanguage, Y8Layer, m_GridOfLanguage, m_ButtonStatusOfConfirm, OnTouchUS, OnTouchzhTW,
                       OnTouchzhCN, OnTouchjaJP, OnTouchjaSpanish, OnTouchKorean, OnTouchRussian, OnTouchFrench,
                       OnTouchGerman, OnTouchPortuguese, OnTouchComfirm)
};
