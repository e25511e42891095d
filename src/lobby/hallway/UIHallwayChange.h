#pragma once

#include "framework/Screen.h"

/// Offers another place for the quest, for rubies or for a video.
class UIHallwayChange : public Y8Layer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

    /// The price is 0 after a video.
    static void ReqChangeQuest(int price);

private:
    void Update() override { UpdateAdLabel(); }
    void UpdateAdLabel();
    void OnBtnChangeQuestWithAd();
    void OnBtnChangeQuestWithRuby();

    Handle<Label> m_LabelOfAd;
    Handle<Label> m_LabelOfRubyQty;
    /// Seconds until the next video, as shown.
    int m_RemainTime = Constants::kNONE;

    DESCRIBE_COMPONENT(UIHallwayChange, Y8Layer, m_LabelOfAd, m_LabelOfRubyQty, OnBtnChangeQuestWithAd,
                       OnBtnChangeQuestWithRuby)
};
