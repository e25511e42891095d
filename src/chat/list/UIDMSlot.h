#pragma once

#include "framework/Screen.h"
#include "framework/util/DateTime.h"
#include "player/tables/DMRows.h"

/// One conversation in the list: locked, open, outside its hours, or bought.
class UIDMSlot : public Y8Object {
public:
    void DisposeObject() override;

    /// Fills the slot and shows it.
    void UpdateUI(const DMStorySeqData& row);
    void UpdateLock();
    void OnTouchSlot();
    void OnTouchRevertTime();

    /// The character's affection is enough for this row.
    bool ActiveEnding() const;
    DMStorySeqData::kTYPE Type() const { return m_Data.TYPE; }

private:
    void UpdateTime();
    void UpdatePurchase() const;

    Handle<SceneObject> m_RootOfLock;
    Handle<SceneObject> m_RootOfTime;
    Handle<SceneObject> m_RootOfRevertTime;
    Handle<SceneObject> m_RootOfOpen;
    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfTime;
    DMStorySeqData m_Data;
    /// When the slot was filled.
    DateTime m_Dt;
    bool m_IsOpenTime = false;

    DESCRIBE_COMPONENT(UIDMSlot, Y8Object, m_RootOfLock, m_RootOfTime, m_RootOfRevertTime, m_RootOfOpen, m_LabelOfTitle,
                       m_LabelOfTime, OnTouchSlot, OnTouchRevertTime)
};
