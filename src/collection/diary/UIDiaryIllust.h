#pragma once

#include "collection/diary/DiaryPicture.h"
#include "engine/widgets/Grid.h"
#include "framework/Screen.h"

/// Shows one picture over the whole screen: an episode's, a DLC story's or the finished puzzle.
class UIDiaryIllust : public Y8Layer {
public:
    using kNOTIFY = DiaryIllustNotify;

    void Initialization() override;
    void Notify(const Notification& notification) override;
    /// Brings the buttons back when they are hidden, and otherwise closes.
    void OnEscapeEvent() override;

    /// The character's index runs from 1 to 5.
    void UpdateUI(int index, kEPISODE_TYPE type);
    void UpdateDLC(int dlcIndex);
    void UpdatePuzzleIllust(std::shared_ptr<const Picture> texture);

    void OnBtnShare();
    void OnBtnAgain();
    /// Leaves only the picture, until it is tapped.
    void OnBtnView();
    void OnTouchPicture() { ShowControls(true); }

private:
    void LoadIllustrator() const;
    std::shared_ptr<const Picture> LoadShareIllustrator() const;
    void UpdateReward(bool isOffered, int valueIndex) const;
    void Present(bool canReplay, bool canShare);
    void ShowControls(bool shown) const;

    Handle<TextureView> m_Texture;
    Handle<SceneObject> m_RootOfTitle;
    Handle<Label> m_LabelTitle;
    Handle<SceneObject> m_RootOfButtons;
    Handle<Grid> m_GridOfButton;
    Handle<SceneObject> m_RootOfRetry;
    Handle<SceneObject> m_RootOfShare;
    Handle<SceneObject> m_RootOfReward;
    Handle<Label> m_LabelOfReward;
    DiaryPicture m_Picture;
    bool m_IsPuzzleIllust = false;

    DESCRIBE_COMPONENT(UIDiaryIllust, Y8Layer, m_Texture, m_RootOfTitle, m_LabelTitle, m_RootOfButtons, m_GridOfButton,
                       m_RootOfRetry, m_RootOfShare, m_RootOfReward, m_LabelOfReward, OnBtnShare, OnBtnAgain, OnBtnView,
                       OnTouchPicture)
};
