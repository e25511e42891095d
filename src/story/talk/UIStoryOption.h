/*
 * Declares the layer whose buttons switch auto mode and open the talk log.
 */
#pragma once

#include "framework/Screen.h"

/// The auto and log buttons, which sit on the talk box's edge.
class UIStoryOption : public Y8Layer {
public:
    using kNOTIFY = StoryOptionNotify;

    void Initialization() override;
    void Show() override;
    void Notify(const Notification& notification) override;

    void UpdateAutoStatus() const;

    void OnTouchAuto();
    void OnTouchLog();

private:
    // Checking here, not on notifications, means that code which hides the talk box need not tell
    // this layer.
    void LateUpdate() override { UpdateButtons(); }
    void UpdateButtons() const;

    Handle<SceneObject> m_RootOfLog;
    Handle<SceneObject> m_RootOfAuto;
    Handle<Sprite> m_SpriteOfAuto;

    DESCRIBE_COMPONENT(UIStoryOption, Y8Layer, m_RootOfLog, m_RootOfAuto, m_SpriteOfAuto, OnTouchAuto, OnTouchLog)
};
