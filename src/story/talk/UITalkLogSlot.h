#pragma once

#include "engine/widgets/Anchor.h"
#include "framework/Screen.h"

/// One line of the talk log. It grows upwards from its position.
class UITalkLogSlot : public Y8Object {
public:
    void DisposeObject() override { PoolManager::Instance().Push(*this); }

    void UpdateUI(int nameCode, const std::string& talk);
    /// Fits the touch box to what the row shows, and to the screen's width.
    void UpdateCollider(float extraHeight) const;
    float GetHeight() const { return m_BoxCollider->Size().y; }

private:
    // The face's position counts from the top of the text, and the name's from the face.
    Vec2 kLEFT_FACE_POS{-310, 0};
    Vec2 kLEFT_TALK_LABEL_POS{-270, -20};
    Vec2 kLEFT_NAME_LABEL_POS{-23, -40};
    Vec2 kRIGHT_FACE_POS{310, 0};
    Vec2 kRIGHT_TALK_LABEL_POS{260, -20};
    Vec2 kRIGHT_NAME_LABEL_POS{23, -40};
    Vec2 kRIGHT_MONOLOGUE_LABEL_POS{300, -20};
    Color kDEFAULT_COLOR;
    Color kMONOLOGUE_COLOR;

    Handle<Sprite> m_SpriteOfCharacter;
    Handle<Anchor> m_TalkBackground;
    Handle<Label> m_LabelOfName;
    Handle<Label> m_LabelOfTalk;
    Handle<TouchBox> m_BoxCollider;

    DESCRIBE_COMPONENT(UITalkLogSlot, Y8Object, kLEFT_FACE_POS, kLEFT_TALK_LABEL_POS, kLEFT_NAME_LABEL_POS,
                       kRIGHT_FACE_POS, kRIGHT_TALK_LABEL_POS, kRIGHT_NAME_LABEL_POS, kRIGHT_MONOLOGUE_LABEL_POS,
                       kDEFAULT_COLOR, kMONOLOGUE_COLOR, m_SpriteOfCharacter, m_TalkBackground, m_LabelOfName,
                       m_LabelOfTalk, m_BoxCollider)
};
