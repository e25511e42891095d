#pragma once

#include "framework/Screen.h"
#include "player/tables/ItemRows.h"

/// Offers a costume for rubies. It is only shown and hidden.
class UICostumePopup : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override { m_Data = {}; }
    void OnEscapeEvent() override;

    /// Also shows it.
    void UpdateUI(const CostumeTableData& row);

private:
    void OnBtn();

    Handle<Sprite> m_SpriteIcon;
    /// Wears an accessory, which would be lost on the stand alone.
    Handle<SceneObject> m_RootOfModel;
    Handle<Label> m_LabelName;
    Handle<Label> m_LabelDesc;
    Handle<Sprite> m_SpritePayWay;
    Handle<Label> m_LabelOfButton;
    CostumeTableData m_Data;

    DESCRIBE_COMPONENT(UICostumePopup, Y8Layer, m_SpriteIcon, m_RootOfModel, m_LabelName, m_LabelDesc, m_SpritePayWay,
                       m_LabelOfButton, OnBtn)
};
