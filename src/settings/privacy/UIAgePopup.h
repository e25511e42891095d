#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "settings/privacy/UIAgeSlot.h"

/// A list of ages, which closes when one is tapped.
class UIAgePopup : public Y8Layer {
public:
    /// The list runs from kMIN to kMAX - 1.
    static constexpr int kMIN = 12;
    static constexpr int kMAX = 100;

    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override;

    /// Fills the list and scrolls it to the age, which may be kNONE.
    void UpdateUI(const UIAgeSlot::Callback& callback, int age);

private:
    Handle<ScrollView> m_ScrollViewOfAge;
    Handle<Grid> m_GridOfAge;
    std::vector<Handle<UIAgeSlot>> m_ListOfAgeSlot;

    DESCRIBE_COMPONENT(UIAgePopup, Y8Layer, m_ScrollViewOfAge, m_GridOfAge)
};
