#pragma once

#include "framework/Screen.h"

/// The top bar: rubies, hints and tickets, with the ways to the shop, to the settings and out of a story.
class UIAsset : public Y8Layer {
public:
    using kNOTIFY = AssetNotify;

    void DisposeObject() override {}
    /// It starts hidden.
    void Initialization() override;
    void Show() override;
    void Notify(const Notification& notification) override;

    void OnTouchConfig();
    void OnTouchRuby();
    void OnTouchHint();
    void OnTouchTicket();
    void OnTouchExit();

private:
    void UpdateCounter(int itemCode, Label& label) const;
    /// Lets the difference fly from a counter that is about to change.
    void CheckValueChange(int itemCode, const Label& label, int count) const;
    void UpdateDepthForShop() const;
    void OpenShop(ShopNotify tab) const;
    void UpdateShop(ShopNotify tab) const;

    Handle<Panel> m_PanelOfAsset;
    Handle<Label> m_LabelOfRuby;
    Handle<Label> m_LabelOfTicket;
    Handle<Label> m_LabelOfHint;
    Handle<SceneObject> m_RootOfExit;
    /// The counts first shown are no change.
    bool m_IsInit = false;

    DESCRIBE_COMPONENT(UIAsset, Y8Layer, m_PanelOfAsset, m_LabelOfRuby, m_LabelOfTicket, m_LabelOfHint, m_RootOfExit,
                       OnTouchConfig, OnTouchRuby, OnTouchHint, OnTouchTicket, OnTouchExit)
};
