/*
 * Shows which character is picked and sends the answer to UIMailPopup, which waits for it. Each
 * tap moves the highlight, and either the select button or the Back key ends the screen through
 * Answer.
 */
#include "shop/mail/UIMailSelect.h"

void UIMailSelect::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    for (const auto& face : {m_SpriteOfZBFace, m_SpriteOfZDFace, m_SpriteOfZFFace, m_SpriteOfZGFace})
        face->SetColor(m_ColorOfDisableFace);
    Mark(m_SpriteOfZA, m_SpriteOfZAFace);
}

void UIMailSelect::OnEscapeEvent() {
    Answer(MailPopupNotify::NonSelect);
}

void UIMailSelect::OnBtnSelect() {
    using enum MailPopupNotify;
    static constexpr std::array kAnswers{SelectZA, SelectZB, SelectZD, SelectZF, SelectZG};
    // Relies on consecutive codes in the order of kAnswers: CHAR_103 gives index 2, SelectZD.
    Answer(kAnswers.at(static_cast<std::size_t>(m_CharCode - CHAR_101)));
}

void UIMailSelect::UpdateUI(int charCode, const Handle<Sprite>& background, const Handle<Sprite>& face) {
    PlayConfirmSound();
    m_CharCode = charCode;
    // The old pair is reset first, since Mark overwrites the handles to it.
    m_SpriteOfSelectedBG->SetColor(Color{});
    m_SpriteOfSelectedFace->SetColor(m_ColorOfDisableFace);
    Mark(background, face);
}

void UIMailSelect::Mark(const Handle<Sprite>& background, const Handle<Sprite>& face) {
    m_SpriteOfSelectedBG = background;
    m_SpriteOfSelectedFace = face;
    background->SetColor(m_ColorOfEnableBG);
    face->SetColor(Color{});
}

void UIMailSelect::Answer(MailPopupNotify answer) {
    PlayConfirmSound();
    GameManager::Instance().Notify<UIMailPopup>(answer);
    GameManager::Instance().Pop<UIMailSelect>();
}
