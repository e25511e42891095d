#pragma once

#include "engine/widgets/Grid.h"
#include "lobby/hallway/UIQuestRewadItemSlot.h"

/// What the quest's place may bring, listed over the hallway screen.
class UIQuestReward : public Y8Layer {
public:
    using kNOTIFY = QuestRewardNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;

    void Refresh();

private:
    Handle<Grid> m_Grid;
    /// Shown while an event doubles the rewards.
    Handle<SceneObject> m_RootOfEventSymbol;
    std::vector<Handle<UIQuestRewadItemSlot>> m_ListOfItems;

    DESCRIBE_COMPONENT(UIQuestReward, Y8Layer, m_Grid, m_RootOfEventSymbol)
};
