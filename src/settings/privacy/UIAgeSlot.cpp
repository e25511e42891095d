/*
 * Fills a pooled entry with one age and, on a tap, hands that age to the callback before it closes
 * the age popup.
 */
#include "settings/privacy/UIAgeSlot.h"

void UIAgeSlot::DisposeObject() {
    m_Age = 0;
    m_Callback = {};
    PoolManager::Instance().Push(*this);
}

void UIAgeSlot::UpdateUI(int age, Callback callback) {
    m_Age = age;
    m_Callback = std::move(callback);
    m_LabelOfAge->SetText(std::to_string(age));
    Show();
}

void UIAgeSlot::OnTouchSlot() {
    PlaySound(kSOUND_EFFECT::ChoiceConfirm);
    // Runs ahead of the pop, because DisposeObject clears the callback and the age.
    Invoke(m_Callback, m_Age);
    GameManager::Instance().Pop<UIAgePopup>();
}
