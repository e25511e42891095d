#pragma once

#include "framework/Screen.h"
#include "player/tables/DMRows.h"

/// A character's tab in the list of chats.
class UIDMCharacterSlot : public Y8Object {
public:
    static constexpr Color kLOCK_COLOR{0.333F, 0.325F, 0.356F, 1};

    void DisposeObject() override;

    /// The callback gets the character's code when the tab is tapped.
    void UpdateUI(const DMCharacterData& row, std::function<void(int)> callback);
    void OnTouchSlot();

    int CharCode() const { return m_Data.CHAR_CODE; }
    /// The tab is the chosen one.
    bool IsActive() const { return m_RootOfActive->IsActiveSelf(); }
    void SetIsActive(bool active) { m_RootOfActive->SetActive(active); }
    /// A conversation waits.
    bool IsNew() const { return m_RootOfNew->IsActiveSelf(); }
    void SetIsNew(bool isNew) { m_RootOfNew->SetActive(isNew); }

private:
    Handle<Sprite> m_SpriteOfCharacter;
    Handle<Label> m_LabelOfName;
    Handle<SceneObject> m_RootOfActive;
    Handle<SceneObject> m_RootOfLock;
    Handle<SceneObject> m_RootOfNew;
    DMCharacterData m_Data;
    std::function<void(int)> m_Callback;

    DESCRIBE_COMPONENT(UIDMCharacterSlot, Y8Object, m_SpriteOfCharacter, m_LabelOfName, m_RootOfActive, m_RootOfLock,
                       m_RootOfNew, OnTouchSlot)
};
