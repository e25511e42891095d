#pragma once

#include "engine/widgets/Grid.h"
#include "lobby/hallway/UIQuestProgress.h"

/// The timed quest: start a repair at one place, wait or pay to hurry it, and collect what turns up.
class UIHallWay : public Y8Layer {
public:
    using kNOTIFY = HallWayNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    void UpdateUI();

private:
    using kSTATE = UIQuestProgress::kSTATE;

    void Update() override;
    void UpdateLayout() const;
    void UpdateAdButton();

    void OnTouchConfirm();
    void OnTouchUseRuby();
    void OnTouchChangeQuest();
    void OnTouchShowAd();
    /// Asked afresh before every speed-up: the quest may have ended under the question or the video.
    bool IsStillRunning();
    void HurryWithRubies();
    void HurryWithVideo();
    void ShowHurried(int valueId);
    void EndQuest();

    Handle<Label> m_LabelOfSubTitle;
    Handle<Label> m_LabelOfRuby;
    Handle<TextureView> m_TextureOfPlace;
    Handle<SceneObject> m_TransOfProgress;
    Handle<Grid> m_GridOfBtn;
    Handle<SceneObject> m_RootOfChangeButton;
    Handle<SceneObject> m_RootOfRubyButton;
    Handle<SceneObject> m_RootOfAdButton;
    Handle<Label> m_LabelOfAdButton;
    Handle<SceneObject> m_RootOfConfirmButton;
    Handle<Label> m_LabelOfConfirmButton;

    Handle<UIQuestProgress> m_QuestProgress;
    /// What the layout and the video button's caption were last set up for.
    kSTATE m_State = kSTATE::Ready;
    int m_AdRemainTime = Constants::kNONE;

    DESCRIBE_COMPONENT(UIHallWay, Y8Layer, m_LabelOfSubTitle, m_LabelOfRuby, m_TextureOfPlace, m_TransOfProgress,
                       m_GridOfBtn, m_RootOfChangeButton, m_RootOfRubyButton, m_RootOfAdButton, m_LabelOfAdButton,
                       m_RootOfConfirmButton, m_LabelOfConfirmButton, OnTouchConfirm, OnTouchUseRuby,
                       OnTouchChangeQuest, OnTouchShowAd)
};
