#pragma once

#include "engine/widgets/Label.h"
#include "framework/Y8Layer.h"

#include <deque>

/// Shows who speaks, types the line out, and tells the story player when all of it stands.
class UITalkBox : public Y8Layer {
public:
    using kNOTIFY = TalkBoxNotify;

    void Initialization() override;
    void DisposeObject() override {}
    void Show() override;
    void Notify(Notification value) override;

    /// Speaker 0 is narration. An empty text leaves the box as it was.
    void UpdateUI(int nameCode, const std::string& talk);
    void StopTalk();
    /// False between lines that a fade parts, and once the story is over.
    bool IsBoxShown() const { return m_RootOfTalkBox->IsActiveInHierarchy(); }

    void OnTouchSkip();
    void OnTouchPrev() {}
    void OnTouchDebugIndex(const std::string& /*text*/) {}

private:
    Engine::Routine Typing();
    void ShowTyped(const std::string& typed);
    void EndEffect();
    static void AskNicknameWhenDue();

    /// Seconds for each token, and the pause after the last one in auto mode.
    float kTYPING_DELAY = 0.25F;
    float kTYPING_END_DELAY = 0.25F;
    Engine::Handle<Engine::SceneObject> m_RootOfTalkBox;
    Engine::Handle<Engine::SceneObject> m_RootOfSkip;
    Engine::Handle<Engine::SceneObject> m_RootOfNameTag;
    /// The mark that invites the next tap.
    Engine::Handle<Engine::SceneObject> m_RootOfNext;
    Engine::OptionalHandle<Engine::SceneObject> m_RootOfDebug;
    Engine::Handle<Engine::Label> m_LabelOfName;
    Engine::Handle<Engine::Label> m_LabelOfTalk;

    std::deque<std::string> m_Tokens;
    bool m_IsEndTypingDelay = false;
    Engine::RoutineHandle m_Typing;

    DESCRIBE_COMPONENT(UITalkBox, Y8Layer, kTYPING_DELAY, kTYPING_END_DELAY, m_RootOfTalkBox, m_RootOfSkip,
                       m_RootOfNameTag, m_RootOfNext, m_RootOfDebug, m_LabelOfName, m_LabelOfTalk, OnTouchSkip)
};
