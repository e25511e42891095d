#pragma once

#include "framework/core/Singletons.h"
#include "player/records/ItemData.h"
#include "player/scenario/CatalogueRows.h"
#include "story/Scenario.h"

#include <optional>

struct CardStorySeqData;
struct DLCTableData;

/// The scenario player. It plays one episode at a time: a line for each tap, handed to the stage's layers, whose
/// reports it waits for; then one transaction for the result, and back to the screen that the player came from.
///
/// To play, prepare an episode, with a character where its kind has one, and start it. A start that cannot load its
/// story logs why, leaves the player in the lobby and answers false.
class StoryManager : public SingletonSceneObject<StoryManager> {
public:
    using kEPISODE_TYPE = ::kEPISODE_TYPE;
    /// SelectDistractor waits for a choice or a clothes check; Distractor plays the branch that was taken.
    enum class kSTATE { None, Episode, SelectDistractor, Distractor };
    enum class kAUTO { None, Fast, Fast2X };
    enum class kNOTIFY {
        BeginEpisode,
        GoodClothes,
        BadClothes,
        EndCharacterEffect,
        EndScreenEffect,
        EndTalkEffect,
        EndAnimationEffect,
        GiveUp,
        FinishedEpisode,
        WrongChoice,
        InputNickname,
        RewardAdView
    };
    BOOST_DESCRIBE_NESTED_ENUM(kNOTIFY, BeginEpisode, GoodClothes, BadClothes, EndCharacterEffect, EndScreenEffect,
                               EndTalkEffect, EndAnimationEffect, GiveUp, FinishedEpisode, WrongChoice, InputNickname,
                               RewardAdView)

    /// Loads the episode catalogue and the choice tables.
    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;

    // Preparing and starting.

    /// Prepares a catalogue row and answers its kind; 0 prepares nothing.
    kEPISODE_TYPE PrepareEpisode(int index);
    /// For the kinds that are found by their character, and for the true ending, DLC and card stories.
    void PrepareEpisode(kEPISODE_TYPE type) { m_PreparedEpisodeType = type; }
    void SetSpinOffCharCode(int charCode) { m_SpinOffCharCode = charCode; }
    /// A replay records nothing. The mark may be set before or after the start, and ends with the play.
    void SetIsReplay(bool isReplay) { m_IsReplay = isReplay; }

    bool StartEpisode();
    bool StartDLC(const DLCTableData& row);
    bool StartCard(const CardStorySeqData& row);

    // What is prepared or playing.

    bool IsPlay() const { return m_State != kSTATE::None; }
    kSTATE State() const { return m_State; }
    kEPISODE_TYPE GetPreparedEpisodeType() const { return m_PreparedEpisodeType; }
    kEPISODE_TYPE GetCurrentType() const { return m_PreparedEpisodeType; }
    int GetSpinOffCharCode() const { return m_SpinOffCharCode; }
    /// The episode's catalogue index, and the index of its current line.
    int GetCurrentIndex() const { return m_EpisodeIndex; }
    int GetCurrentScriptIndex() const { return m_Index; }
    /// The playing story's name for analytics.
    const std::string& NameOfEvent() const { return m_EventDirectionName; }

    const DIRECTION_SEQ_DATA* GetCurrentDirectionSeqData() const { return GetDirectionSeqData(m_EpisodeIndex); }
    std::string GetCurrentEpisodeName() const;
    /// The row of the spin-off character for the prepared kind, or for the given one; 0 when there is none.
    int GetCurrentSpinOffIndex() const;
    int GetCurrentSpinOffIndex(kEPISODE_TYPE type) const { return GetEndingIndex(m_SpinOffCharCode, type); }

    const EPISODE_DATA* GetEpisodeData(int index) const { return m_Scenario.Line(index); }
    std::string GetScript(int index) const { return m_Scenario.Text(index); }
    /// The choice group and the clothes check of the current line.
    int GetCurrentSelectCode() const;
    const SELECT_CRITICAL_DATA* GetCriticalSelectData() const;

    // The catalogue, as EpisodeCatalogue answers.

    static kEPISODE_TYPE GetEpisodeType(int index);
    static const DIRECTION_SEQ_DATA* GetDirectionSeqData(int index);
    static int GetCriticalIndex(int n);
    static int GetEndingIndex(int charCode, kEPISODE_TYPE type);
    static bool IsEndingCondition(int charCode, int affection);
    static int GetNextEpisodeIndex(int index);
    static bool GetIsSelectItem(int itemCode);

    // Playing.

    kAUTO Auto() const { return m_Auto; }
    void SetAuto(kAUTO mode);

    /// Plays the next line of the common path or of the branch being taken; false when there is none.
    bool MoveToNext(bool isAutoIncreaseIndex = true, bool isSkipToDistractor = false);
    /// Goes on at a line and takes its branch. A line that does not exist ends the episode.
    void MoveToNext(int index);
    /// Plays every line at once, up to the next choice or the end.
    void SkipToDistractor();

    /// Affection gained in this play reaches the save only at the finish. Character 0 stands for all five.
    void AddPreferenceDegree(int charCode, int value);
    int GetPreferenceDegree(int charCode) const;

    /// Whether a tap on the stage would go on to the next line.
    bool IsWaitingForTap() const { return CanStep() && m_Auto == kAUTO::None && !IsEffectProgress(); }
    /// Whether a layer is still busy with the current line.
    bool IsEffectProgress() const { return m_IsCharacterEffect || m_IsScreenEffect || m_IsTalkEffect || m_IsAniEffect; }
    void DisableEffectProgress() { m_IsCharacterEffect = m_IsScreenEffect = m_IsTalkEffect = m_IsAniEffect = false; }

private:
    // StoryManagerStart.cpp
    bool LoadEpisode();
    const DIRECTION_SEQ_DATA* FindPreparedRow() const;
    bool LoadScenario(const std::string& directionFile, const std::string& scriptFile, const std::string& language);
    bool CancelStart();
    void OpenStage();

    // StoryManagerPlayback.cpp
    void Update() override;
    bool CanStep() const;
    static bool WasTapped();
    void BeginEpisode();
    void LeaveClothesCheck(bool isDressedRight);
    void PlayLine(const EPISODE_DATA& line, bool isPlayDirection, bool isPlayTalk);
    void PlayDirection(const EPISODE_DATA& line);
    void UpdateScreenEffect(int effect, bool isSkipToDistractor, const std::function<void(bool, bool)>& callback);
    void UpdateTalkBox(int nameCode);
    void UpdateCharacter(const EPISODE_DATA& line);
    static void UpdateBG(const std::string& name);
    void UpdateAnimationEffect(const std::string& name);
    void UpdateCriticalState(int code);
    void UpdateDistractor(int code);

    // StoryManagerFinish.cpp
    void EndOfLines();
    bool UpdateRewardItem();
    /// The code under which the save remembers the reward; 0 when none was shown.
    int GrantedBoxCode() const { return m_RewardItemData ? m_RewardCode : 0; }
    /// The finish: records the play in the way of its kind, once.
    void Skip();
    void ObtainRewardItem(const Action& then) const;
    void FinishCard();
    void FinishTrueEnding();
    void FinishCatalogueEpisode();
    void FinishEnding() const;
    void FinishCritical();
    void FinishEpisode(const DIRECTION_SEQ_DATA& row);
    /// A callback that leaves with the fade.
    Action ThenLeave();
    void LeaveWithFade();
    void LeaveBehindFade();
    bool CheckAdContition() const;
    void DisposeScript();
    void DisposeUI();

    // What the starting screen chose.
    kEPISODE_TYPE m_PreparedEpisodeType = kEPISODE_TYPE::None;
    int m_EpisodeIndex = 0;
    int m_SpinOffCharCode = 0;
    int m_DLCIndex = 0;
    int m_CardStoryIndex = 0;
    bool m_IsReplay = false;
    std::string m_EventDirectionName;

    // Where the play stands.
    Scenario m_Scenario;
    kSTATE m_State = kSTATE::None;
    kAUTO m_Auto = kAUTO::None;
    int m_Index = 0;
    /// The mark of the branch being taken.
    int m_ScriptType = 0;
    bool m_IsCharacterEffect = false;
    bool m_IsScreenEffect = false;
    bool m_IsTalkEffect = false;
    bool m_IsAniEffect = false;
    /// Jumps inside jumps, counted so that a circle in the data ends.
    int m_JumpDepth = 0;
    /// Set from the finish to the next start, so that nothing is recorded twice.
    bool m_IsFinished = false;

    // What the play has earned.
    ItemCounts m_DicOfPreferenceDegree;
    bool m_IsSuccessCritical = true;
    int m_RewardCode = 0;
    /// The item for m_RewardCode, once the player has been shown it.
    std::optional<ITEM_DATA> m_RewardItemData;
    bool m_IsRewardAdView = false;
};
