#pragma once

#include "framework/Screen.h"

/// One of a keeper's two memories: locked, for a ticket, or owned.
class UIMemoryButton : public Y8Object {
public:
    void DisposeObject() override { m_Action = nullptr; }
    /// The first memory needs the ending of `charCode`. The second is asked for with 0, and needs all five.
    void UpdateUI(int charCode, bool isActiveMemory, Action callback);

private:
    void OnCreate() override;
    void OnBtn() const;
    bool HasEndings() const;
    void ShowLock(std::string spriteName) const;

    Handle<Sprite> m_SpriteOfBtn;
    Handle<Sprite> m_SpriteIcon;
    Handle<Label> m_LabelOfCaption;
    Color m_ColorOfOpenCaption;
    Color m_ColorOfLockedCaption;

    /// The icon changes atlas for the ticket.
    std::shared_ptr<const Atlas> m_AtlasOfLocks;
    Action m_Action;
    /// Why it cannot be played; empty when it can.
    std::string m_ToastText;
    bool m_IsActiveMemory = false;
    int m_CharCode = 0;

    DESCRIBE_COMPONENT(UIMemoryButton, Y8Object, m_SpriteOfBtn, m_SpriteIcon, m_LabelOfCaption, m_ColorOfOpenCaption,
                       m_ColorOfLockedCaption, OnBtn)
};
