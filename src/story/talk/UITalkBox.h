#pragma once

#include "framework/Screen.h"

/// Shows who speaks, types the line out, and tells the story player when all of it stands.
class UITalkBox : public Y8Layer {
public:
    using kNOTIFY = TalkBoxNotify;

    void Initialization() override;
    void DisposeObject() override {}
    void Show() override;
    void Notify(const Notification& notification) override;

    /// Speaker 0 is narration. An empty text leaves the box as it was.
    void UpdateUI(int nameCode, const std::string& talk);
    void StopTalk() { m_Typing.Stop(); }
    /// Forgets the last line, so that it cannot show in another story.
    void Clear();
    /// False between lines that a fade parts, and once the story is over.
    bool IsBoxShown() const { return m_RootOfTalkBox->IsActiveInHierarchy(); }

    void OnTouchSkip();
    void OnTouchPrev() {}
    void OnTouchDebugIndex(const std::string& /*text*/) {}

private:
    void LateUpdate() override;
    Routine Typing();
    void ShowTokens(std::size_t count);
    void EndEffect();
    static void AskNicknameWhenDue();

    /// Seconds for each token, and the pause after the last one in auto mode.
    float kTYPING_DELAY = 0.25F;
    float kTYPING_END_DELAY = 0.25F;
    Handle<SceneObject> m_RootOfTalkBox;
    Handle<SceneObject> m_RootOfSkip;
    Handle<SceneObject> m_RootOfNameTag;
    /// The mark that invites the next tap.
    Handle<SceneObject> m_RootOfNext;
    OptionalHandle<SceneObject> m_RootOfDebug;
    Handle<Label> m_LabelOfName;
    Handle<Label> m_LabelOfTalk;

    std::vector<std::string> m_Tokens;
    std::size_t m_TokensShown = 0;
    bool m_IsEndTypingDelay = false;
    RoutineHandle m_Typing;

    DESCRIBE_COMPONENT(UITalkBox, Y8Layer, kTYPING_DELAY, kTYPING_END_DELAY, m_RootOfTalkBox, m_RootOfSkip,
                       m_RootOfNameTag, m_RootOfNext, m_RootOfDebug, m_LabelOfName, m_LabelOfTalk, OnTouchSkip)
};
