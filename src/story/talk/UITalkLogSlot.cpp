/*
 * Lays out one pooled log row as narration or as speech on the left or right. UpdateUI must run
 * before UpdateCollider, which measures the finished row.
 */
#include "story/talk/UITalkLogSlot.h"

#include "story/talk/TalkText.h"

namespace {

/// The one speaker besides the player who is listed on the player's side.
constexpr int kCompanionCode = 12;
constexpr float kNarrationBackgroundAlpha = 0.3F;

} // namespace

void UITalkLogSlot::UpdateUI(int nameCode, const std::string& talk) {
    const bool isNarration = nameCode == 0;
    // Narration shares the right-hand pivot but has its own position and colour.
    const bool isRight = isNarration || nameCode == Constants::kREPLACE_USER_NICK || nameCode == kCompanionCode;
    const Pivot pivot = isRight ? Pivot::BottomRight : Pivot::BottomLeft;
    const Vec2 speechPosition = isRight ? kRIGHT_TALK_LABEL_POS : kLEFT_TALK_LABEL_POS;

    m_LabelOfTalk->SetText(talk);
    m_LabelOfTalk->SetColor(isNarration ? kMONOLOGUE_COLOR : kDEFAULT_COLOR);
    m_LabelOfTalk->SetPivot(pivot);
    m_LabelOfTalk->Object().SetPosition(isNarration ? kRIGHT_MONOLOGUE_LABEL_POS : speechPosition);
    m_TalkBackground->Apply();
    m_TalkBackground->Object().GetComponent<Widget>()->SetAlpha(isNarration ? kNarrationBackgroundAlpha : 1);

    // Set both ways, because a reused row may have held the other kind of line.
    m_SpriteOfCharacter->Object().SetActive(!isNarration);
    if (isNarration)
        return;
    ShowSprite(*m_SpriteOfCharacter, "Portraits", Format("Cha_{0}", nameCode));
    // The label's pivot is at its bottom, so adding its height gives its top: -20 with a height of
    // 60 puts the face at 40.
    m_SpriteOfCharacter->Object().SetPosition((isRight ? kRIGHT_FACE_POS : kLEFT_FACE_POS) +
                                              Vec2{0, speechPosition.y + m_LabelOfTalk->Height()});
    m_LabelOfName->SetText(SpeakerName(nameCode));
    m_LabelOfName->SetPivot(pivot);
    m_LabelOfName->Object().SetPosition(isRight ? kRIGHT_NAME_LABEL_POS : kLEFT_NAME_LABEL_POS);
}

void UITalkLogSlot::UpdateCollider(float extraHeight) const {
    const Rect bounds = WidgetBounds(Object());
    m_BoxCollider->SetCentre({0, bounds.Centre().y});
    // The extra height is split evenly: 80 plus 20 gives 100, with 10 spare above and below.
    m_BoxCollider->SetSize({GameManager::Instance().GameScreenSize().x, bounds.Size().y + extraHeight});
}
