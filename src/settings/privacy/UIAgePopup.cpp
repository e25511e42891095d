/*
 * Fills a scrolling list with one pooled slot per age and hands each the caller's callback. Slots
 * are returned to the shared helper before a refill and on disposal.
 */
#include "settings/privacy/UIAgePopup.h"

namespace {

constexpr int kRowsInView = 5;
constexpr float kScrollWithoutAge = 0.1F;

} // namespace

void UIAgePopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    // Asks for 100 - 12 = 88 slots, one for each listed age.
    PoolManager::Instance().Create<UIAgeSlot>(kMAX - kMIN);
}

void UIAgePopup::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfAgeSlot);
    Y8Layer::DisposeObject();
}

void UIAgePopup::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Pop<UIAgePopup>();
}

void UIAgePopup::UpdateUI(const UIAgeSlot::Callback& callback, int age) {
    // Clears the earlier rows first, so that a second call does not list every age twice.
    GameManager::DisposeObjectList(m_ListOfAgeSlot);
    for (int listed = kMIN; listed < kMAX; ++listed) {
        if (auto* slot = PoolManager::Instance().Pop<UIAgeSlot>(&m_GridOfAge->Object())) {
            slot->UpdateUI(listed, callback);
            m_ListOfAgeSlot.emplace_back(slot);
        }
    }
    m_GridOfAge->Reposition();
    // Divides by 88 - 5 = 83, the rows beyond one view. Age 20 gives 8 / 83, about 0.1; age 95
    // gives 1, and older ages are clamped to it.
    const float fraction = static_cast<float>(age - kMIN) / (kMAX - kMIN - kRowsInView);
    m_ScrollViewOfAge->SetScrollFraction(age > kMIN ? Clamp01(fraction) : kScrollWithoutAge);
}
