#pragma once

#include "lobby/map/UIMemoryButton.h"

/// A visit to a keeper: a remark, their two memories and the gifts that can be given. It is only shown and hidden.
class UIMemoryPopup : public Y8Layer {
public:
    using kNOTIFY = MemoryPopupNotify;

    void Initialization() override;
    void Hide() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// Sets it up for the story player's spin-off character.
    void UpdateSelectMemory();

private:
    /// A callback that closes the popup and tells the hub.
    Action ThenPlay(LobbyNotify memory);

    Handle<Sprite> m_SpriteChar;
    Handle<Label> m_LabelMessage;
    Handle<UIMemoryButton> m_ButtonOfMemory1;
    Handle<UIMemoryButton> m_ButtonOfMemory2;
    kNOTIFY m_Notify = kNOTIFY::SelectMemory;

    DESCRIBE_COMPONENT(UIMemoryPopup, Y8Layer, m_SpriteChar, m_LabelMessage, m_ButtonOfMemory1, m_ButtonOfMemory2)
};
