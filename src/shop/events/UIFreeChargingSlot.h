#pragma once

#include "framework/Screen.h"
#include "player/tables/EventData.h"

/// One offerwall in the list of them.
class UIFreeChargingSlot : public Y8Object {
public:
    void DisposeObject() override { PoolManager::Instance().Push(*this); }

    /// Fills and shows it.
    void UpdateUI(kOFFERWALL_TYPE type);
    void OnTouch();

private:
    static void TapjoyEvent();
    /// No service stands behind this one.
    static void CarrotEvent() {}

    Handle<Label> m_LabelOfTitle;
    Handle<Sprite> m_SpriteOfCharacter;
    Handle<SceneObject> m_RootOfEvent;
    kOFFERWALL_TYPE m_Type = kOFFERWALL_TYPE::TAPJOY;

    DESCRIBE_COMPONENT(UIFreeChargingSlot, Y8Object, m_LabelOfTitle, m_SpriteOfCharacter, m_RootOfEvent, OnTouch)
};
