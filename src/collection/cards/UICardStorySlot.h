#pragma once

#include "framework/Screen.h"
#include "player/tables/CardRows.h"

/// One story of a card. It opens at a level, and once the stories before it have been read.
class UICardStorySlot : public Y8Object {
public:
    static constexpr Color kACTIVE_STORY_TITLE_COLOR{0.96F, 0.89F, 0.3F, 1};
    static constexpr Color kDEACTIVE_STORY_TITLE_COLOR{0.53F, 0.54F, 0.62F, 1};

    void DisposeObject() override { PoolManager::Instance().Push(*this); }

    void UpdateUI(const CardStorySeqData& row);
    void UpdateLock() const;
    /// Marks the story that comes next, and greys those that have been read.
    void UpdateActive() const;

    void OnTouchStart();

private:
    bool IsLocked() const;

    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfLevel;
    Handle<SceneObject> m_RootOfUnLockStory;
    Handle<SceneObject> m_RootOfLockStory;
    Handle<SceneObject> m_RootOfActive;
    CardStorySeqData m_CardStorySeqData;

    DESCRIBE_COMPONENT(UICardStorySlot, Y8Object, m_LabelOfTitle, m_LabelOfLevel, m_RootOfUnLockStory,
                       m_RootOfLockStory, m_RootOfActive, OnTouchStart)
};
