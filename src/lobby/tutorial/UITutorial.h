#pragma once

#include "framework/Screen.h"
#include "player/tables/LobbyRows.h"

/// The first tour of the lobby. Each step shows a bubble, and may lift the button that it explains above the dimming
/// and wait for a tap on it.
class UITutorial : public Y8Layer {
public:
    using kNOTIFY = TutorialNotify;

    void Initialization() override;
    /// Marks the tour as taken, and lets the lobby go on to the attendance.
    void DisposeObject() override;
    void Notify(const Notification& notification) override;

    void OnBtnNext();

private:
    void Update() override;
    void LateUpdate() override;
    void UpdateBubble(const TUTORIAL_DATA& step) const;
    void UpdateArrow(const TUTORIAL_DATA& step) const;
    /// The lobby's button at a position, or null.
    SceneObject* PickButton(Vec2 position) const;
    void Lift(SceneObject* button);
    void DisposeSelectedObject();
    /// A lifted button can still be hit, but does not act.
    static void ToggleButtonComponent(const SceneObject& object);

    Vec2 kPADDING{20, 20};
    /// Also holds the box that keeps taps from the lobby.
    Handle<SceneObject> m_RootOfNextButton;
    /// Unturned, it points up.
    Handle<Sprite> m_SpriteOfArrow;
    Handle<Sprite> m_SpriteOfTextBG;
    Handle<Label> m_LabelOfText;

    std::vector<TUTORIAL_DATA> m_List;
    int m_nIndex = -1;
    Handle<SceneObject> m_SelectObject;
    Handle<SceneObject> m_TransParentOfSelectObject;
    std::size_t m_SiblingIndexOfSelectObject = 0;
    bool m_IsClosing = false;
    std::int64_t m_LastAdvanceFrame = -1;
    /// This press has had its step, so its release over the next button must not take another.
    bool m_IsPressSpent = false;

    DESCRIBE_COMPONENT(UITutorial, Y8Layer, kPADDING, m_RootOfNextButton, m_SpriteOfArrow, m_SpriteOfTextBG,
                       m_LabelOfText, OnBtnNext)
};
