#pragma once

#include "engine/widgets/Grid.h"
#include "lobby/wardrobe/UIWardrobeSlot.h"

/// The hub's left-hand scene: every costume that is owned or for sale.
class UIWardrobe : public Y8Layer {
public:
    using kNOTIFY = WardrobeNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;

    /// Builds the list anew.
    void UpdateUI();

private:
    void UpdateSlots() const;

    Handle<Grid> m_GridOfWardrobe;
    std::vector<Handle<UIWardrobeSlot>> m_ListOfWardrobeSlot;

    DESCRIBE_COMPONENT(UIWardrobe, Y8Layer, m_GridOfWardrobe)
};
