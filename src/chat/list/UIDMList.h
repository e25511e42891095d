#pragma once

#include "chat/list/UIDMCharacterSlot.h"
#include "chat/list/UIDMSlot.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

/// The way into the chats: a tab for each character, over the conversations of the chosen one.
class UIDMList : public Y8Layer {
public:
    using kNOTIFY = DMListNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// Builds the tabs afresh, and chooses one.
    void UpdateUI();

private:
    void UpdateCharacter();
    void UpdateNewDM() const;
    void UpdateActiveDM();
    void UpdateDM(int charCode);
    void UpdateLocks() const;
    /// Of a route's endings, lists the one that the affection has earned.
    void UpdateEnding() const;
    void ScrollToProgress() const;

    Handle<Grid> m_GridOfCharacter;
    Handle<ScrollView> m_ScrollViewOfDM;
    Handle<Grid> m_GridOfDM;
    std::vector<Handle<UIDMCharacterSlot>> m_ListOfCharacterSlot;
    std::vector<Handle<UIDMSlot>> m_ListOfDMSlot;
    int m_CharCode = 0;

    DESCRIBE_COMPONENT(UIDMList, Y8Layer, m_GridOfCharacter, m_ScrollViewOfDM, m_GridOfDM)
};
