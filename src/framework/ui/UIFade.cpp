#include "framework/ui/UIFade.h"

#include "engine/runtime/Time.h"

void UIFade::Initialization() {
    Y8Layer::Initialization();
    // It takes the Back key only to keep it from the screens below.
    EscapeEvent = true;
    m_SpriteBG->SetAlpha(0);
    m_RemainTime = kDURING;
}

void UIFade::Update() {
    m_RemainTime -= Time::Delta();
    const float left = m_RemainTime / kDURING;
    m_SpriteBG->SetAlpha(Clamp01(2 * std::min(left, 1 - left)));
    if (left <= 0.5F)
        Invoke(std::exchange(m_Callback, nullptr));
    if (m_RemainTime <= 0)
        GameManager::Instance().Pop<UIFade>();
}
