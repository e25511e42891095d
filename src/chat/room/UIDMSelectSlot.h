/*
 * Declares a pooled answer that keeps a copy of its row.
 */
#pragma once

#include "framework/Screen.h"
#include "player/tables/DMRows.h"

/// One answer that the player can send.
class UIDMSelectSlot : public Y8Object {
public:
    // Leaves m_Data alone, because MoveToNext still reads BUTTON_INDEX after the notice that
    // disposes of the answers.
    void DisposeObject() override { PoolManager::Instance().Push(*this); }

    void UpdateUI(const DMSelectData& row);
    void OnTouchSelect();

private:
    void ShowAffection();
    void MoveToNext() const;

    Handle<Label> m_LabelOfText;
    DMSelectData m_Data;

    DESCRIBE_COMPONENT(UIDMSelectSlot, Y8Object, m_LabelOfText, OnTouchSelect)
};
