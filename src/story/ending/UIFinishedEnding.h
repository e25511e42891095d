#pragma once

#include "framework/Screen.h"

/// What follows an ending: its illustration, then a farewell with the way into a new round or the true ending.
class UIFinishedEnding : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override { m_TextureOfIllust->SetPicture(nullptr); }
    void OnEscapeEvent() override;

    /// The end of the template's fade-out.
    void ShowInitPanel();

    void OnBtnBack();
    void OnBtnShare();
    void OnBtnInit();
    void OnBtnTrueEnding();
    void OnTweetResult(bool /*success*/) {}

private:
    void UpdateNormalEnding() const;
    void UpdateSpecialEnding(int charCode) const;
    std::string PictureFile() const { return Format("cha_{0}_Ending.png", m_CharIndex); }

    Handle<SceneObject> m_PanelOfIllust;
    Handle<SceneObject> m_PanelOfInit;
    Handle<SceneObject> m_RootOfFadeOut;
    Handle<SceneObject> m_RootOfTip;
    Handle<SceneObject> m_RootOfTrueEnding;
    Handle<TextureView> m_TextureOfIllust;
    Handle<Sprite> m_SpriteOfChar;
    Handle<Label> m_LabelOfDesc;
    Handle<Label> m_LabelOfTalk;
    Handle<Label> m_LabelOfCharTip;

    /// 1 to 5 for a keeper's ending, 0 for the normal one.
    int m_CharIndex = 0;

    DESCRIBE_COMPONENT(UIFinishedEnding, Y8Layer, m_PanelOfIllust, m_PanelOfInit, m_RootOfFadeOut, m_RootOfTip,
                       m_RootOfTrueEnding, m_TextureOfIllust, m_SpriteOfChar, m_LabelOfDesc, m_LabelOfTalk,
                       m_LabelOfCharTip, ShowInitPanel, OnBtnBack, OnBtnShare, OnBtnInit, OnBtnTrueEnding)
};
