#pragma once

#include "lobby/map/UIMapSlot.h"

/// The hub's right-hand scene: the five keepers and the diary.
class UIMap : public Y8Object {
public:
    void DisposeObject() override {}
    /// Shows how near each keeper is to their ending.
    void UpdateUI() const;
    /// Keeps the sparkles under whatever covers the hub.
    void UpdateParticle() const;

private:
    void OnBtnDiary();

    std::vector<Handle<UIMapSlot>> m_ListOfBtn;

    DESCRIBE_COMPONENT(UIMap, Y8Object, m_ListOfBtn, OnBtnDiary)
};
