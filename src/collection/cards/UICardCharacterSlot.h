#pragma once

#include "framework/Screen.h"
#include "player/tables/CardRows.h"

/// One character's button in the card list's filter.
class UICardCharacterSlot : public Y8Object {
public:
    void DisposeObject() override;

    /// It starts with both marks off. A tap hands the callback the character's code.
    void UpdateUI(const CardCharacterData& row, std::function<void(int)> callback);

    int CharCode() const { return m_CardCharacterData.CHAR_CODE; }
    bool IsActive() const { return m_RootOfActive->IsActiveSelf(); }
    void SetIsActive(bool isActive) const { m_RootOfActive->SetActive(isActive); }
    bool IsNew() const { return m_RootOfNew->IsActiveSelf(); }
    void SetIsNew(bool isNew) const { m_RootOfNew->SetActive(isNew); }

    void OnTouchSlot() { Invoke(m_Callback, CharCode()); }

private:
    Handle<Sprite> m_SpriteOfCharacter;
    Handle<SceneObject> m_RootOfActive;
    Handle<SceneObject> m_RootOfNew;
    CardCharacterData m_CardCharacterData;
    std::function<void(int)> m_Callback;

    DESCRIBE_COMPONENT(UICardCharacterSlot, Y8Object, m_SpriteOfCharacter, m_RootOfActive, m_RootOfNew, OnTouchSlot)
};
