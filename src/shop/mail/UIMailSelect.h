/*
 * Declares a screen with one button for each character, whose taps all lead to one UpdateUI that
 * stores the code and moves the highlight. Nothing is sent until OnBtnSelect or OnEscapeEvent.
 */
#pragma once

#include "framework/Screen.h"
#include "player/records/ItemData.h"

/// Asks whose gift a select box should hold, and tells the mail popup.
class UIMailSelect : public Y8Layer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

    void OnBtnZA() { UpdateUI(CHAR_101, m_SpriteOfZA, m_SpriteOfZAFace); }
    void OnBtnZB() { UpdateUI(CHAR_102, m_SpriteOfZB, m_SpriteOfZBFace); }
    void OnBtnZD() { UpdateUI(CHAR_103, m_SpriteOfZD, m_SpriteOfZDFace); }
    void OnBtnZF() { UpdateUI(CHAR_104, m_SpriteOfZF, m_SpriteOfZFFace); }
    void OnBtnZG() { UpdateUI(CHAR_105, m_SpriteOfZG, m_SpriteOfZGFace); }
    void OnBtnSelect();

private:
    void UpdateUI(int charCode, const Handle<Sprite>& background, const Handle<Sprite>& face);
    void Mark(const Handle<Sprite>& background, const Handle<Sprite>& face);
    static void Answer(MailPopupNotify answer);

    Color m_ColorOfEnableBG;
    Color m_ColorOfDisableFace;
    Handle<Sprite> m_SpriteOfZA, m_SpriteOfZB, m_SpriteOfZD, m_SpriteOfZF, m_SpriteOfZG;
    Handle<Sprite> m_SpriteOfZAFace, m_SpriteOfZBFace, m_SpriteOfZDFace, m_SpriteOfZFFace, m_SpriteOfZGFace;
    // Matches the pair that Initialization highlights, so confirming without a tap answers
    // SelectZA.
    int m_CharCode = CHAR_101;
    // The highlighted pair, kept so that the next tap can reset its colours. Initialization sets
    // it before any tap, because UpdateUI uses it without a check.
    Handle<Sprite> m_SpriteOfSelectedBG;
    Handle<Sprite> m_SpriteOfSelectedFace;

    DESCRIBE_COMPONENT(UIMailSelect, Y8Layer, m_ColorOfEnableBG, m_ColorOfDisableFace, m_SpriteOfZA, m_SpriteOfZB,
                       m_SpriteOfZD, m_SpriteOfZF, m_SpriteOfZG, m_SpriteOfZAFace, m_SpriteOfZBFace, m_SpriteOfZDFace,
                       m_SpriteOfZFFace, m_SpriteOfZGFace, OnBtnZA, OnBtnZB, OnBtnZD, OnBtnZF, OnBtnZG, OnBtnSelect)
};
