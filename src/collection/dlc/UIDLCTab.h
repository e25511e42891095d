#pragma once

#include "framework/Screen.h"
#include "player/tables/LobbyRows.h"

/// One story's tab on the DLC screen.
class UIDLCTab : public Y8Object {
public:
    static constexpr Vec2 kTYPE_X_POSITION_ON{42, 58};
    static constexpr Vec2 kTYPE_X_POSITION_OFF{30, 58};

    void DisposeObject() override;

    /// A tap calls back once the story's opening time has passed.
    void UpdateUI(const DLCTableData& row, std::function<void(UIDLCTab&)> callback);
    void UpdateOnOff(bool isOn) const;
    const DLCTableData& GetData() const { return m_Data; }

    void OnTouch();

private:
    Handle<Sprite> m_SpriteOfEnableIcon;
    Handle<Sprite> m_SpriteOfDisableIcon;
    Handle<Sprite> m_SpriteOfType;
    DLCTableData m_Data;
    std::function<void(UIDLCTab&)> m_TouchCallback;

    DESCRIBE_COMPONENT(UIDLCTab, Y8Object, m_SpriteOfEnableIcon, m_SpriteOfDisableIcon, m_SpriteOfType, OnTouch)
};
