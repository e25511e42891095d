#pragma once

#include "chat/DMStoryData.h"
#include "framework/core/Singletons.h"
#include "player/tables/DMRows.h"

class UIDMChatRoom;

/// Plays one conversation at a time in the chat room: paces its lines, follows the player's answers, and records the
/// result when the last line has been read.
class DMManager : public SingletonSceneObject<DMManager> {
public:
    /// Lines flow, an answer is awaited, or the branch of what the player sent is followed.
    enum class kSTATE { None, DM, Select, SelectTalk };
    enum class kAUTO { None, Fast, Fast2X, Fast3X };
    enum class kNOTIFY { FinishDM, PauseDM, ResumeDM };
    BOOST_DESCRIBE_NESTED_ENUM(kNOTIFY, FinishDM, PauseDM, ResumeDM)

    static constexpr std::string_view kDM_SCRIPT_DIRECTORY = "Scripts/DM/{0}";
    // In seconds.
    static constexpr float kDEFAULT_SPEED = 1;
    static constexpr float kSTOP_BGM_DELAY = 2;
    static constexpr float kFINISH_DELAY = 1.5F;

    kAUTO Auto = kAUTO::None;

    void DisposeObject() override;
    void Notify(const Notification& notification) override;

    /// Opens the room and plays the row's conversation.
    void StartDM(const DMStorySeqData& row);
    /// After the player's turn: shows that line at once, and goes on in its branch.
    void MoveToNext(int nextIndex);

    /// With the nickname put in; empty when there is no such line.
    std::string GetText(int index) const;
    kSTATE GetState() const { return m_State; }
    int GetCurrentIndex() const { return m_Index; }
    int GetCurrentScriptIndex() const { return m_Index; }
    /// How long the last line was waited for.
    float GetDelay() const { return m_Delay; }
    bool IsPlay() const { return m_State != kSTATE::None; }

private:
    const DMStoryData* FindLine(int index) const;
    Routine PlayLines();
    /// False for a line of another branch. A line common to all ends the branch.
    bool FollowBranch(const DMScriptData& script);
    float DelayOf(const DMScriptData& script) const;
    void UpdateStory(const DMStoryData& line);
    void ResumeDM() const;
    void StopLines();
    void Finish();
    void Close();

    void UpdateSound(const DMSoundData& sound);
    Routine FadeOutBGM();
    /// Cuts a running fade short.
    void EndFadeOutBGM();

    Handle<UIDMChatRoom> m_DMChatRoom;
    int m_Index = 0;
    int m_SelectType = 0;
    kSTATE m_State = kSTATE::None;
    DMStorySeqData m_StorySeq;
    std::vector<DMStoryData> m_ListOfDMStory;
    bool m_IsEscape = false;
    RoutineHandle m_CoroutineOfStopBGM;
    RoutineHandle m_CoroutineOfDM;
    float m_Delay = 0;
};
