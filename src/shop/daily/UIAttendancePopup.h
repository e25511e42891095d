#pragma once

#include "framework/Screen.h"

/// A keeper hands over the day's rubies: the plain amount, or a larger one after a video. Only taking one closes it.
class UIAttendancePopup : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override;

    void UpdateUI();
    void OnTouchBtn() { Pay(m_Reward); }
    void OnTouchBtnAd();

private:
    void UpdateReward();
    void UpdateCharacter() const;
    /// Static, because a video may answer when the popup is gone.
    static void Pay(int rubies);

    Handle<Label> m_LabelOfTalk;
    Handle<Label> m_LabelOfRewardQty;
    Handle<Label> m_LabelOfRewardAdQty;
    Handle<SceneObject> m_TransOfChar;
    Handle<Sprite> m_SpriteOfCharBody;
    Handle<Sprite> m_SpriteOfCharFace;
    int m_Reward = 0;
    int m_AdReward = 0;
    /// A video is under way.
    bool m_IsBtnTouch = false;

    DESCRIBE_COMPONENT(UIAttendancePopup, Y8Layer, m_LabelOfTalk, m_LabelOfRewardQty, m_LabelOfRewardAdQty,
                       m_TransOfChar, m_SpriteOfCharBody, m_SpriteOfCharFace, OnTouchBtn, OnTouchBtnAd)
};
