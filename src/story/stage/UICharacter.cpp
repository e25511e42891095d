/*
 * Draws one line's character and plays its entrance, exit or zoom. UpdateUI sets the body, then
 * the face, then the emotion mark, and last starts the effect, which AdvanceEffect carries on each
 * frame. The end of an effect is reported to StoryManager, at once if the line has none. The
 * character and face codes of the previous line are kept, as they decide whether a face changes at
 * once or fades.
 */
#include "story/stage/UICharacter.h"

#include "engine/runtime/Time.h"
#include "player/CharacterConstants.h"
#include "story/StoryManager.h"

namespace {

std::string AtlasOf(int charCode) {
    return Format("Cha_{0}", charCode);
}

std::string FaceName(int faceCode) {
    return EnumName(static_cast<UICharacter::kFACE>(faceCode));
}

void ReportEnd() {
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::EndCharacterEffect);
}

} // namespace

void UICharacter::Hide() {
    // With the code cleared, the next character counts as new, even if it is the same one, and its
    // face appears without a fade.
    m_CharCode = 0;
    m_EffectType = kEFFECT::None;
    m_Panel->SetAlpha(1);
    for (const Handle<Sprite>& sprite : {m_SpriteChar, m_SpriteFace, m_SpriteOfEmotion})
        sprite->Object().SetActive(false);
    Y8Object::Hide();
}

void UICharacter::Notify(const Notification& notification) {
    // A full fade time of 1 second also covers the zoom's 0.5, so whichever effect is running ends
    // and reports in this one step. Without an effect nothing happens.
    if (notification.As<kNOTIFY>() == kNOTIFY::EndEffect)
        AdvanceEffect(kMAX_FADE_TIME);
}

void UICharacter::UpdateUI(const EPISODE_DATA& line) {
    if (line.CHA_CODE == 0 && line.CHA_BODY == 0 && line.CHA_FACE == 0 && line.CHA_MARK == 0 &&
        line.STANDING_EFFECT == 0) {
        Hide();
        return;
    }
    Show();
    UpdateBody(line);
    UpdateEmotion(line.CHA_MARK);
    // Stored only after UpdateBody, because UpdateFace compares the new face with the previous
    // one.
    m_nPrevFaceCode = line.CHA_FACE;
    StartEffect(static_cast<kEFFECT>(line.STANDING_EFFECT));
}

void UICharacter::UpdateUI(int charCode) {
    Hide();
    EPISODE_DATA atRest;
    atRest.CHA_CODE = charCode;
    atRest.CHA_BODY = 1;
    UpdateUI(atRest);
}

void UICharacter::ShowFigure(Sprite& body, Sprite& face, int charCode, int bodyCode, int faceCode) {
    ShowSprite(body, AtlasOf(charCode), std::to_string(bodyCode));
    face.Object().SetActive(faceCode != 0 && ShowSprite(face, AtlasOf(charCode), FaceName(faceCode)));
    face.Object().SetPosition(CharacterConstants::Instance().GetFacePos(charCode));
}

void UICharacter::UpdateBody(const CHARACTER_DATA& figure) {
    const bool isNewCharacter = std::exchange(m_CharCode, figure.CHA_CODE) != figure.CHA_CODE;
    // A body of 0 keeps the current sprite name, which is then looked up in the atlas of the
    // line's character.
    const std::string body = figure.CHA_BODY != 0 ? std::to_string(figure.CHA_BODY) : m_SpriteChar->SpriteName();
    const bool isShown = figure.CHA_CODE != 0 && ShowSprite(*m_SpriteChar, AtlasOf(figure.CHA_CODE), body);
    m_SpriteChar->Object().SetActive(isShown);
    m_SpriteFace->Object().SetActive(isShown);
    if (isShown)
        UpdateFace(figure, isNewCharacter);
}

void UICharacter::UpdateFace(const CHARACTER_DATA& figure, bool isNewCharacter) {
    const bool hasFace = figure.CHA_FACE != 0;
    if (hasFace)
        ShowSprite(*m_SpriteFace, AtlasOf(figure.CHA_CODE), FaceName(figure.CHA_FACE));
    m_SpriteFace->Object().SetPosition(CharacterConstants::Instance().GetFacePos(figure.CHA_CODE));

    const float alpha = hasFace ? 1 : 0;
    if (isNewCharacter) {
        // A fade still running for the previous character would otherwise go on changing the alpha
        // set here.
        m_TweenAlpha->Stop();
        m_SpriteFace->SetAlpha(alpha);
    } else if (figure.CHA_FACE != m_nPrevFaceCode) {
        // A new face fades in from 0 to 1, and a face code of 0 fades the old one out from 1 to 0.
        m_TweenAlpha->Play(1 - alpha, alpha);
    }
}

void UICharacter::UpdateEmotion(int mark) {
    SceneObject& emotion = m_SpriteOfEmotion->Object();
    const std::string name = EnumName(static_cast<kEMOTION>(mark));
    // The same mark on consecutive lines stays as it is, without its animation starting over.
    if (emotion.IsActiveSelf() && m_SpriteOfEmotion->SpriteName() == name)
        return;
    emotion.SetActive(mark != 0 && ShowSprite(*m_SpriteOfEmotion, "Emotions", name));
    if (emotion.IsActiveSelf())
        m_AnimationOfEmotion->Play();
}

void UICharacter::StartEffect(kEFFECT effect) {
    // Codes outside 1 to 3 count as no effect, so a 7 is reported as finished at once rather than
    // leaving the story waiting.
    m_EffectType = effect >= kEFFECT::FadeIn && effect <= kEFFECT::ZoomIn ? effect : kEFFECT::None;
    m_fEffectProgressTime = 0;
    // A finished zoom stays at 1.5 until the next line undoes it here.
    m_Panel->Object().SetScale({1, 1});
    // Also for a zoom, which would otherwise stay unseen after a fade-out.
    m_Panel->SetAlpha(m_EffectType == kEFFECT::FadeIn ? 0 : 1);
    if (m_EffectType == kEFFECT::None)
        ReportEnd();
}

void UICharacter::Update() {
    AdvanceEffect(Time::Delta());
}

void UICharacter::AdvanceEffect(float seconds) {
    if (m_EffectType == kEFFECT::None)
        return;
    m_fEffectProgressTime += seconds;
    const bool isZoom = m_EffectType == kEFFECT::ZoomIn;
    // A zoom is half done after 0.25 seconds, at a scale of 1.25.
    const float progress = Clamp01(m_fEffectProgressTime / (isZoom ? kMAX_SCALE_TIME : kMAX_FADE_TIME));
    if (isZoom)
        m_Panel->Object().SetScale(Vec2{1, 1} * Lerp(1.0F, kMAX_SCALE, progress));
    else
        m_Panel->SetAlpha(m_EffectType == kEFFECT::FadeIn ? progress : 1 - progress);

    if (progress >= 1) {
        // Cleared before the report, since a report that led to a new effect would otherwise have
        // that effect wiped out afterwards.
        m_EffectType = kEFFECT::None;
        ReportEnd();
    }
}
