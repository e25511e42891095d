#pragma once

#include "engine/widgets/ScrollView.h"
#include "framework/Screen.h"

class UITalkLogSlot;

/// Lists every line since the episode began, the newest at the bottom.
class UITalkLog : public Y8Layer {
public:
    /// The lines are kept whether or not the screen is open.
    static void AddLog(int nameCode, std::string text);
    static void Clear();

    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override;

    void UpdateUI();

private:
    static constexpr float kINTERVAL_HEIGHT = 20;
    static constexpr float kNEWEST_ROW_Y = -400;

    void PlaceSlots() const;

    Handle<ScrollView> m_ScrollView;
    std::vector<Handle<UITalkLogSlot>> m_ListOfSlot;

    DESCRIBE_COMPONENT(UITalkLog, Y8Layer, m_ScrollView)
};
