/*
 * Declares the pooled entry that shows one age and keeps the callback to which a tap hands it.
 */
#pragma once

#include "framework/Screen.h"

/// One age in the list of UIAgePopup.
class UIAgeSlot : public Y8Object {
public:
    using Callback = std::function<void(int age)>;

    void DisposeObject() override;
    void UpdateUI(int age, Callback callback);

private:
    void OnTouchSlot();

    Handle<Label> m_LabelOfAge;
    int m_Age = 0;
    Callback m_Callback;

    DESCRIBE_COMPONENT(UIAgeSlot, Y8Object, m_LabelOfAge, OnTouchSlot)
};
