#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "shop/events/UIFreeChargingSlot.h"

/// Lists the offerwalls. No screen leads here while no service stands behind them.
class UIFreeChargingPopup : public Y8Layer {
public:
    using kOFFERWALL_TYPE = ::kOFFERWALL_TYPE;

    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override { GameManager::Instance().Pop<UIFreeChargingPopup>(); }

    void UpdateUI();

private:
    Handle<Grid> m_Grid;
    Handle<ScrollView> m_ScrollView;
    std::vector<Handle<UIFreeChargingSlot>> m_ListOfFreeChargingSlot;

    DESCRIBE_COMPONENT(UIFreeChargingPopup, Y8Layer, m_Grid, m_ScrollView)
};
