/*
 * Runs one screen effect at a time over the stage and tells StoryManager when it is done. UpdateUI
 * clears the previous effect, SetUp starts the new one, and Update advances the timed ones until
 * EndEffect clears them. Overlays and tints report at once and stay visible with the type back at
 * None, while doors wait for EndAnimation. The story line comes in as a callback, which a fade
 * keeps in m_Action and other effects play straight away. Hide drops that callback, so code that
 * still needs the line must take it out first.
 */
#include "story/stage/UIScreenEffect.h"

#include "engine/base/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "framework/util/UtilManager.h"
#include "story/StoryManager.h"

namespace {

/// Slightly zoomed in, so that a shake shows less of what lies beyond the picture's edge.
constexpr float kShakenCameraSize = 0.99F;
constexpr float kShakeDistance = 5;
constexpr float kTintAlpha = 0.3F;

void ReportEnd() {
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::EndScreenEffect);
}

} // namespace

void UIScreenEffect::Initialization() {
    Y8Layer::Initialization();
    Hide();
}

// Leaves m_bEndFadeOut as it is, because EndEffect reads it after this call.
void UIScreenEffect::Hide() {
    RestoreCamera();
    m_EffectType = kEFFECT::None;
    m_Action = nullptr;
    m_SpriteOfFade->Object().SetActive(false);
    m_TextureOfEffect->SetPicture(nullptr);
    Y8Layer::Hide();
}

void UIScreenEffect::UpdateUI(kEFFECT effect, bool isSkipToDistractor, const LineCallback& callback) {
    Hide();
    // When skipping, the story hears at once that the effect is over, and the line is played below
    // without waiting for a fade.
    if (isSkipToDistractor)
        ReportEnd();

    m_EffectType = effect;
    m_fEffectProgressTime = 0;
    m_bEndFadeOut = false;
    Show();
    SetUp();

    // Last, because the line may jump to another with an effect of its own.
    const bool isFade = effect == kEFFECT::FadeOutIn || effect == kEFFECT::FadeOut;
    if (isFade && !isSkipToDistractor)
        m_Action = callback;
    else
        callback(true, true);
}

void UIScreenEffect::SetUp() {
    switch (m_EffectType) {
    case kEFFECT::Shaking:
        m_Camera = UtilManager::FindObject<Camera>(kTAG::MainCamera);
        // If no camera is found, the shake still runs its time and reports its end.
        if (m_Camera)
            m_Camera->SetSize(kShakenCameraSize);
        break;
    case kEFFECT::Flicker: ShowColor(kWhite); break;
    case kEFFECT::FadeOutIn:
    case kEFFECT::FadeOut: ShowColor(kBlack.WithAlpha(0)); break;
    case kEFFECT::Highlighting: ShowOverlay("Highlighting", kBlack); break;
    case kEFFECT::HighlightingWhite: ShowOverlay("Highlighting"); break;
    case kEFFECT::Fillter:
    case kEFFECT::HighlightingLineH:
    case kEFFECT::HighlightingLineV: ShowOverlay(EnumName(m_EffectType)); break;
    case kEFFECT::Suspected:
        m_nSuspectedFrameIndex = 1;
        ShowTexture("Suspected_1");
        break;
    case kEFFECT::Door1:
    case kEFFECT::Door2:
        ShowTexture(EnumName(m_EffectType));
        m_AnimationOfDoor->Play();
        break;
    case kEFFECT::RedBG:
    case kEFFECT::DarkBG:
        // The type picks the colour before EndAnimation resets it, and EndAnimation leaves the
        // colour sprite alone, so the tint stays. RedBG gives (1, 0, 0, 0.3) and DarkBG (0, 0, 0,
        // 0.3).
        ShowColor({m_EffectType == kEFFECT::RedBG ? 1.0F : 0.0F, 0, 0, kTintAlpha});
        EndAnimation();
        break;
    default:
        Log::Warning("There is no screen effect {}", EnumName(m_EffectType));
        EndAnimation();
        break;
    }
}

void UIScreenEffect::ShowTexture(std::string_view name, Color tint) const {
    m_TextureOfEffect->SetPicture(nullptr);
    ShowPicture(*m_TextureOfEffect, kBUNDLE_NAME::Textures, Format("Textures/ScreenEffect/{0}.png", name));
    m_TextureOfEffect->SetColor(tint);
    m_TextureOfEffect->Object().ResetTransform();
}

void UIScreenEffect::ShowOverlay(std::string_view name, Color tint) {
    // Must come first, as it also clears the picture that ShowTexture is about to set.
    EndAnimation();
    ShowTexture(name, tint);
}

void UIScreenEffect::ShowColor(Color color) const {
    m_SpriteOfFade->SetColor(color);
    m_SpriteOfFade->Object().SetActive(true);
}

void UIScreenEffect::Update() {
    if (m_EffectType == kEFFECT::None || m_EffectType == kEFFECT::Door1 || m_EffectType == kEFFECT::Door2)
        return;
    m_fEffectProgressTime += Time::Delta();
    const float progress = Clamp01(m_fEffectProgressTime / kMAX_EFFECT_PROGRESS_SEC);

    switch (m_EffectType) {
    case kEFFECT::Suspected: UpdateSuspected(); return;
    case kEFFECT::Shaking:
        if (m_Camera) {
            // Each frame sets a fresh position around the origin instead of adding to the last
            // one, so the camera cannot drift.
            m_Camera->Object().SetPosition(
                {Random::Range(-kShakeDistance, kShakeDistance), Random::Range(-kShakeDistance, kShakeDistance)});
        }
        break;
    // Toggles at every tenth of the way: progress 0.05 gives 0, hidden; 0.15 gives 1, shown; 1.0
    // gives 10, hidden again.
    case kEFFECT::Flicker: m_SpriteOfFade->Object().SetActive(static_cast<int>(10 * progress) % 2 == 1); break;
    case kEFFECT::FadeOutIn: UpdateFadeOutIn(progress); break;
    // Only FadeOut gets here, since overlays and tints are already back at None.
    default: m_SpriteOfFade->SetAlpha(progress); break;
    }
    if (m_fEffectProgressTime >= kMAX_EFFECT_PROGRESS_SEC)
        EndEffect();
}

void UIScreenEffect::UpdateFadeOutIn(float progress) {
    // Rises to full black at half time and falls again: progress 0.25 gives 0.5, 0.5 gives 1, and
    // 0.75 gives 0.5.
    m_SpriteOfFade->SetAlpha(2 * std::min(progress, 1 - progress));
    // The first frame at or past the middle plays the direction alone, and the exchange keeps
    // later frames from repeating it. m_Action is kept, because EndEffect still has to play the
    // talk.
    if (progress < 0.5F || std::exchange(m_bEndFadeOut, true) || !m_Action)
        return;
    GameManager::Instance().Hide<UITalkBox>();
    Invoke(m_Action, true, false);
}

void UIScreenEffect::UpdateSuspected() {
    if (m_fEffectProgressTime < kSUSPECTED_FRAME_INTERVAL)
        return;
    m_fEffectProgressTime = 0;
    // SetUp showed picture 1. Pictures 2 and 3 follow at steps of 0.15 seconds, and index 4 ends
    // the effect after about 0.45 seconds.
    if (++m_nSuspectedFrameIndex <= kSUSPECTED_FRAME_COUNT)
        ShowTexture(Format("Suspected_{0}", m_nSuspectedFrameIndex));
    else
        EndEffect();
}

void UIScreenEffect::EndEffect() {
    // Taken out before Hide would drop it, and called after Hide, so that an effect started by the
    // line is not wiped. FadeOutIn has played its direction by now and gets only the talk; FadeOut
    // gets both.
    const LineCallback line = std::exchange(m_Action, nullptr);
    ReportEnd();
    Hide();
    Invoke(line, !m_bEndFadeOut, true);
}

// Doors have no timer in Update, so they last until this is called. Neither the colour sprite nor
// a held line is touched.
void UIScreenEffect::EndAnimation() {
    m_AnimationOfDoor->Stop();
    m_TextureOfEffect->SetPicture(nullptr);
    m_EffectType = kEFFECT::None;
    ReportEnd();
}

void UIScreenEffect::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() != kNOTIFY::EndEffect || m_EffectType == kEFFECT::None ||
        m_EffectType == kEFFECT::FadeOutIn)
        return;
    if (m_EffectType == kEFFECT::Door1 || m_EffectType == kEFFECT::Door2) {
        EndAnimation();
        return;
    }
    RestoreCamera();
    // A full timer makes the next Update finish a shake, a flicker or a fade-out.
    m_fEffectProgressTime = kMAX_EFFECT_PROGRESS_SEC;
    // A fade reports in the next frame, with its line: a step before that would lose the line.
    if (!m_Action)
        ReportEnd();
}

void UIScreenEffect::RestoreCamera() {
    // Emptying the handle makes repeated calls harmless and stops Update from moving the camera
    // again.
    if (const Handle<Camera> camera = std::exchange(m_Camera, nullptr)) {
        camera->SetSize(1);
        camera->Object().SetPosition({});
    }
}
