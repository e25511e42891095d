#pragma once

#include "chat/room/UIDMChatSlot.h"
#include "chat/room/UIDMSelectSlot.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

/// The screen of one conversation: its bubbles, the send button and the answers. Closing it ends the conversation.
class UIDMChatRoom : public Y8Layer {
public:
    using kNOTIFY = DMChatRoomNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    void UpdateUI(int charCode);
    void UpdateBG(const std::string& name, const Action& callback);
    /// Adds the line's bubble and calls back. An ending's illustration has no bubble, and does not call back.
    void UpdateScript(const DMIllustData& illust, const DMScriptData& script, const Action& callback);
    /// Prepares the answers, which show when the player presses send.
    void UpdateSelect(const std::vector<DMSelectData>& rows);
    void UpdateFinishDM();
    /// It is the player's turn.
    bool IsActiveButton() const { return !m_RootOfDeactiveSend->IsActiveSelf(); }

    void OnTouchSend();
    void OnTouchSpeed();

private:
    void Update() override;

    UIDMChatSlot* AddBubble();
    /// Scrolls to the last bubble, and keeps `covered` units free below it.
    void FollowLastBubble(float covered = 0);
    void SetActiveButton(bool active) const;
    void ShowAnswers();
    void EndPlayerTurn();
    void ShowSpeed() const;
    void ShowEndingIllust(const DMIllustData& illust);
    Routine FadeEndingIllust(float from, float to, float seconds);

    Handle<Label> m_LabelOfTitle;
    Handle<Sprite> m_SpriteOfBG;
    Handle<ScrollView> m_ScrollView;
    /// Empty room under the bubbles, which lifts them above the answers as a keyboard would.
    Handle<Widget> m_Spacer;
    Handle<SceneObject> m_RootOfSend;
    Handle<SceneObject> m_RootOfDeactiveSend;
    Handle<Widget> m_RootOfSelect;
    Handle<Grid> m_GridOfSelect;
    Handle<SceneObject> m_RootOfEndingIllust;
    Handle<TextureView> m_TextureOfEndingIllust;
    Handle<SceneObject> m_ParticleOfExit;
    /// One for each DMManager::kAUTO that is offered.
    std::vector<Handle<SceneObject>> m_ArrOfRootOfBtnSpeed;

    std::vector<Handle<UIDMChatSlot>> m_ListOfChatSlot;
    std::vector<Handle<UIDMSelectSlot>> m_ListOfSelectSlot;
    /// Where the next bubble goes: downwards from 0.
    float m_Height = 0;
    bool m_IsInit = true;
    std::size_t m_BtnSpeedIndex = 0;
    RoutineHandle m_CoroutineOfFade;

    DESCRIBE_COMPONENT(UIDMChatRoom, Y8Layer, m_LabelOfTitle, m_SpriteOfBG, m_ScrollView, m_Spacer, m_RootOfSend,
                       m_RootOfDeactiveSend, m_RootOfSelect, m_GridOfSelect, m_RootOfEndingIllust,
                       m_TextureOfEndingIllust, m_ParticleOfExit, m_ArrOfRootOfBtnSpeed, OnTouchSend, OnTouchSpeed)
};
