#pragma once

#include "collection/diary/UIDiaryPuzzle.h"
#include "player/scenario/EpisodeType.h"

/// A page for each character, with a profile and three illustrations, and a page for the puzzle.
class UIDiary : public Y8Layer {
public:
    using kNOTIFY = DiaryNotify;

    void Initialization() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// Turns to the page of a character, from 1 to 5.
    void UpdateUI(int index);
    /// Closes the diary and plays an episode again, recording nothing. False when it cannot start.
    static bool Replay(kEPISODE_TYPE type);

    /// A tab is named by its character's code.
    void OnToggleTab(const std::string& name);
    /// The sprite shades a tab while it is off.
    void OnChangedToggle(Handle<Sprite> sprite, Handle<Toggle> toggle);
    void OnTouchPatrol() { OnTouchIllust(kEPISODE_TYPE::Patrol); }
    void OnTouchNightWatch() { OnTouchIllust(kEPISODE_TYPE::NightWatch); }
    void OnTouchEnding() { OnTouchIllust(kEPISODE_TYPE::Ending); }
    void OnTouchTrueEnding();
    void OnTouchPuzzle();

private:
    void UpdateIllust(Sprite& sprite, kEPISODE_TYPE type) const;
    void UpdateSharedAlarms() const;
    void UpdateSharedAlarm(kEPISODE_TYPE type, const Sprite& sprite) const;
    void DisableCharTab();
    bool IsLockIllust(kEPISODE_TYPE type) const;
    void OnTouchIllust(kEPISODE_TYPE type);
    void ShowIllust(kEPISODE_TYPE type);

    Handle<Label> m_LabelOfTitle;
    Handle<Sprite> m_SpriteOfProfilePhoto;
    Handle<Label> m_LabelOfName;
    Handle<Label> m_LabelOfAge;
    Handle<Label> m_LabelOfHeight;
    Handle<Label> m_LabelOfIntroduce;
    Handle<Sprite> m_SpriteOfNightWatch;
    Handle<Sprite> m_SpriteOfPatrol;
    Handle<Sprite> m_SpriteOfEnding;
    Handle<Sprite> m_SpriteOfNewNightWatch;
    Handle<Sprite> m_SpriteOfNewPatrol;
    Handle<Sprite> m_SpriteOfNewEnding;
    Handle<SceneObject> m_RootOfTrueEnding;
    Handle<SceneObject> m_RootOfInfo;
    Handle<UIDiaryPuzzle> m_DiaryPuzzle;
    std::vector<Handle<Toggle>> m_ToggleTab;
    /// The page's character, from 1 to 5; kNONE at the puzzle.
    int m_CharCode = 0;

    DESCRIBE_COMPONENT(UIDiary, Y8Layer, m_LabelOfTitle, m_SpriteOfProfilePhoto, m_LabelOfName, m_LabelOfAge,
                       m_LabelOfHeight, m_LabelOfIntroduce, m_SpriteOfNightWatch, m_SpriteOfPatrol, m_SpriteOfEnding,
                       m_SpriteOfNewNightWatch, m_SpriteOfNewPatrol, m_SpriteOfNewEnding, m_RootOfTrueEnding,
                       m_RootOfInfo, m_DiaryPuzzle, m_ToggleTab, OnToggleTab, OnChangedToggle, OnTouchPatrol,
                       OnTouchNightWatch, OnTouchEnding, OnTouchTrueEnding, OnTouchPuzzle)
};
