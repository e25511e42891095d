#pragma once

#include "engine/animation/Animation.h"
#include "engine/scene/Camera.h"
#include "framework/Screen.h"

/// Shakes, flashes, fades and overlays over the whole stage. It decides when its line is played, because a fade hides
/// the change of scene. An overlay stays until the next line.
class UIScreenEffect : public Y8Layer {
public:
    using kNOTIFY = ScreenEffectNotify;
    enum class kEFFECT {
        None,
        Shaking,
        Highlighting,
        Flicker,
        FadeOutIn,
        Fillter = 6,
        HighlightingWhite,
        HighlightingLineH,
        HighlightingLineV,
        Suspected,
        Door1,
        Door2,
        RedBG,
        DarkBG,
        FadeOut = 99
    };
    BOOST_DESCRIBE_NESTED_ENUM(kEFFECT, None, Shaking, Highlighting, Flicker, FadeOutIn, Fillter, HighlightingWhite,
                               HighlightingLineH, HighlightingLineV, Suspected, Door1, Door2, RedBG, DarkBG, FadeOut)
    /// Plays the line's direction, its talk, or both.
    using LineCallback = std::function<void(bool isPlayDirection, bool isPlayTalk)>;

    void Initialization() override;
    void DisposeObject() override { RestoreCamera(); }
    /// Ends whatever runs, without a report and without playing a line that a fade was holding back.
    void Hide() override;
    void Notify(const Notification& notification) override;

    void UpdateUI(kEFFECT effect, bool isSkipToDistractor, const LineCallback& callback);
    /// Ends a door or any other picture.
    void EndAnimation();
    /// Whether a fade has played nothing of its line yet.
    bool IsHoldingLine() const { return m_Action && !m_bEndFadeOut; }

private:
    static constexpr float kSUSPECTED_FRAME_INTERVAL = 0.15F;
    static constexpr int kSUSPECTED_FRAME_COUNT = 3;
    static constexpr float kMAX_EFFECT_PROGRESS_SEC = 1;

    void Update() override;
    void SetUp();
    void ShowTexture(std::string_view name, Color tint = kWhite) const;
    void ShowOverlay(std::string_view name, Color tint = kWhite);
    void ShowColor(Color color) const;
    void UpdateFadeOutIn(float progress);
    void UpdateSuspected();
    void EndEffect();
    void RestoreCamera();

    Handle<Widget> m_SpriteOfFade;
    Handle<TextureView> m_TextureOfEffect;
    Handle<Animation> m_AnimationOfDoor;

    kEFFECT m_EffectType = kEFFECT::None;
    float m_fEffectProgressTime = 0;
    /// The camera, while it is being shaken.
    Handle<Camera> m_Camera;
    /// The line that a fade has yet to play.
    LineCallback m_Action;
    bool m_bEndFadeOut = false;
    int m_nSuspectedFrameIndex = 0;

    DESCRIBE_COMPONENT(UIScreenEffect, Y8Layer, m_SpriteOfFade, m_TextureOfEffect, m_AnimationOfDoor, EndAnimation)
};
