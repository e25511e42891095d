#pragma once

#include "framework/Screen.h"

/// The gain or loss that drifts away from a counter of the top bar. Its animation's end returns it to its pool.
class UIAssetDirection : public Y8Object {
public:
    void DisposeObject() override { PoolManager::Instance().Push(*this); }
    void UpdateUI(int itemCode, std::int64_t difference);

private:
    Handle<Sprite> m_SpriteIcon;
    Handle<Label> m_LabelQTY;

    DESCRIBE_COMPONENT(UIAssetDirection, Y8Object, m_SpriteIcon, m_LabelQTY, DisposeObject)
};
