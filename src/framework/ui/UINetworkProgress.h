#pragma once

#include "framework/Screen.h"

/// Blocks all input while the game waits for something outside. A short wait ends before the spinner appears.
class UINetworkProgress : public Y8Layer {
public:
    using kNOTIFY = NetworkProgressNotify;
    enum class kSTATE { None, Show, Hide, End };

    static constexpr float kDELAY_TIME = 0.15F;

    void DisposeObject() override;
    void Initialization() override;
    void Show() override;
    void Hide() override;
    void Notify(const Notification& notification) override;

    void UpdateState(bool connect);
    /// After the end, hiding waits for one more frame.
    void UpdatePercent(float time, bool end);

private:
    void Update() override;

    Handle<Sprite> m_SpriteProgress;
    float m_ShowTime = 0;
    kSTATE m_State = kSTATE::None;
    Subscription m_Services;

    DESCRIBE_COMPONENT(UINetworkProgress, Y8Layer, m_SpriteProgress)
};
