#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "framework/Screen.h"
#include "player/scenario/EpisodeLines.h"

/// The figure that stands on the stage: a body, a face over it and an emotion mark.
class UICharacter : public Y8Object {
public:
    using kNOTIFY = CharacterNotify;
    enum class kEFFECT { None, FadeIn, FadeOut, ZoomIn };
    /// The names of the face sprites. A line's face 0 is no face at all, where None is the calm one.
    enum class kFACE { None = 1, Smile, Laugh, Angry, Shout, ETC, Sad, Closed, Pain, Evade, Surprise, Sleepy };
    BOOST_DESCRIBE_NESTED_ENUM(kFACE, None, Smile, Laugh, Angry, Shout, ETC, Sad, Closed, Pain, Evade, Surprise, Sleepy)
    /// The names of the mark sprites.
    enum class kEMOTION {
        None,
        StrongExclamationMark,
        StrongQuestionMark,
        Twinkle,
        Irritation,
        ExclamationMark,
        NoteSymbols,
        QuestionMark,
        Sleep,
        BigUnpleasant,
        Unpleasant,
        ColdSweat1,
        ColdSweat2,
        Surprised1,
        Surprised2
    };
    BOOST_DESCRIBE_NESTED_ENUM(kEMOTION, None, StrongExclamationMark, StrongQuestionMark, Twinkle, Irritation,
                               ExclamationMark, NoteSymbols, QuestionMark, Sleep, BigUnpleasant, Unpleasant, ColdSweat1,
                               ColdSweat2, Surprised1, Surprised2)

    void Initialization() override { Hide(); }
    void DisposeObject() override { Object().Destroy(); }
    void Hide() override;
    void Notify(const Notification& notification) override;

    /// Shows whoever the line names, and reports to the story player when the line's effect is over.
    void UpdateUI(const EPISODE_DATA& line);
    /// Shows a character at rest.
    void UpdateUI(int charCode);
    /// The same for a popup's own two sprites, without any effect. Face 0 leaves the face that the body has.
    static void ShowFigure(Sprite& body, Sprite& face, int charCode, int bodyCode, int faceCode);
    /// Who is on the stage; 0 for nobody.
    int GetCharCode() const { return m_CharCode; }

private:
    static constexpr float kMAX_FADE_TIME = 1;
    static constexpr float kMAX_SCALE_TIME = 0.5F;
    static constexpr float kMAX_SCALE = 1.5F;

    void Update() override;
    void UpdateBody(const CHARACTER_DATA& figure);
    void UpdateFace(const CHARACTER_DATA& figure, bool isNewCharacter);
    void UpdateEmotion(int mark);
    void StartEffect(kEFFECT effect);
    void AdvanceEffect(float seconds);

    Handle<Panel> m_Panel;
    Handle<Sprite> m_SpriteChar;
    Handle<Sprite> m_SpriteFace;
    Handle<TweenAlpha> m_TweenAlpha;
    Handle<Animation> m_AnimationOfEmotion;
    Handle<Sprite> m_SpriteOfEmotion;

    int m_CharCode = 0;
    int m_nPrevFaceCode = 0;
    kEFFECT m_EffectType = kEFFECT::None;
    float m_fEffectProgressTime = 0;

    DESCRIBE_COMPONENT(UICharacter, Y8Object, m_Panel, m_SpriteChar, m_SpriteFace, m_TweenAlpha, m_AnimationOfEmotion,
                       m_SpriteOfEmotion)
};
