/*
 * Plays a conversation as a routine. StartDM opens the room, reads the script and starts
 * PlayLines, which steps m_Index, skips the lines of other branches, waits, and hands each line to
 * UpdateStory for sound, background, text and answers. A question sets m_State to Select, which
 * blocks resuming until MoveToNext brings the answer's line. A line with ESCAPE leads to Finish,
 * which records the result, while Close abandons the conversation unrecorded.
 */
#include "chat/DMManager.h"

#include "chat/room/UIDMChatRoom.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "framework/sound/SoundManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/Rows.h"
#include "player/ScriptTable.h"
#include "player/TableManager.h"
#include "services/analytics/AppEventManager.h"

#include <array>

namespace {

constexpr int kTextPlainEnding = 1000015;
constexpr int kTextCloseEnding = 1000016;
/// By kAUTO.
constexpr std::array kPaces{1.0F, 1.5F, 2.0F, 3.0F};

float MusicVolume() {
    return DataManager::Instance().GetConfigData().VOLUME_BGM;
}

void NotifyRoom(DMChatRoomNotify notification) {
    GameManager::Instance().Notify<UIDMChatRoom>(notification);
}

/// An ending starts the character's route again, and is rewarded only the first time.
void RecordEnding(const DMStorySeqData& row) {
    NetworkManager& network = NetworkManager::Instance();
    if (DataManager::Instance().GetIsUserDMStory(row.INDEX)) {
        network.ReqDMStory(row, false, {});
        return;
    }
    // The text is chosen now and captured by value, because the row is only a reference and the
    // callback may run after it is gone.
    network.ReqDMStory(row, true, [text = row.IF > 0 ? kTextCloseEnding : kTextPlainEnding] {
        NotifyRoom(DMChatRoomNotify::DeactiveParticleExit);
        Tell(BundleText(text), [] { NotifyRoom(DMChatRoomNotify::ActiveParticleExit); },
             {.back = PopupOptions::Back::Ignored});
    });
}

/// Reading an earlier conversation again records nothing.
void RecordConversation(const DMStorySeqData& row) {
    // With the player's order at 3, reading conversation 2 stops here and reading conversation 3
    // is sent.
    if (DataManager::Instance().GetUserDMOrder(row.GROUP.MAIN) != row.ORDER)
        return;
    NetworkManager::Instance().ReqDMFinish(
        row.GROUP.MAIN, row.ORDER, [] { GameManager::Instance().Notify<UIDMList>(DMListNotify::UpdateLockSlot); });
}

} // namespace

void DMManager::DisposeObject() {
    Close();
    SingletonSceneObject::DisposeObject();
}

void DMManager::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::FinishDM: Close(); break;
    case kNOTIFY::PauseDM: m_CoroutineOfDM.Pause(); break;
    case kNOTIFY::ResumeDM: ResumeDM(); break;
    }
}

void DMManager::StartDM(const DMStorySeqData& row) {
    GameManager& screens = GameManager::Instance();
    screens.Pop<UIDMChatRoom>();
    m_DMChatRoom = screens.PushAndGet<UIDMChatRoom>();
    if (!m_DMChatRoom)
        return;

    // The row is copied because Finish needs it long after this call has returned.
    m_StorySeq = row;
    SoundManager::Instance().StopBGM();
    Auto = kAUTO::None;
    // PlayLines increments before it looks a line up, so the first line is the one with INDEX 1.
    m_Index = 0;
    m_ListOfDMStory = ReadScriptTable<DMStoryData>(Format(kDM_SCRIPT_DIRECTORY, row.STORY_NAME));
    if (m_ListOfDMStory.empty())
        Log::Warning("[DM] The conversation \"{}\" has no lines", row.STORY_NAME);
    m_DMChatRoom->UpdateUI(row.GROUP.MAIN);

    // The state is set before the routine starts, because FollowBranch reads it.
    m_State = kSTATE::DM;
    m_CoroutineOfDM = StartRoutine(PlayLines());
    AppEventManager::Instance().AppEventDMPlay(row);
}

void DMManager::MoveToNext(int nextIndex) {
    if (!m_DMChatRoom)
        return;
    const DMStoryData* line = FindLine(nextIndex);
    if (!line) {
        Log::Warning("[DM] The conversation \"{}\" has no line {}", m_StorySeq.STORY_NAME, nextIndex);
        return;
    }
    m_Index = nextIndex;
    // This comes before UpdateStory, which may set Select if the answer's line asks another
    // question. ResumeDM then leaves the routine paused.
    m_State = kSTATE::SelectTalk;
    m_SelectType = line->SCRIPT.SELECT_TYPE;
    UpdateStory(*line);
    ResumeDM();
}

std::string DMManager::GetText(int index) const {
    const DMStoryData* line = FindLine(index);
    return line ? DataManager::Instance().ReplaceUserNick(line->SCRIPT.GetText()) : std::string();
}

const DMStoryData* DMManager::FindLine(int index) const {
    return Rows::Find(m_ListOfDMStory, &DMStoryData::INDEX, index);
}

Routine DMManager::PlayLines() {
    for (;;) {
        // The player's turn pauses the routine here, and MoveToNext then moves the index.
        co_await NextFrame{};
        // A missing index counts as the end of the script, so the indices must run without gaps.
        const DMStoryData* line = FindLine(++m_Index);
        if (!line)
            break;
        if (!FollowBranch(line->SCRIPT))
            continue;
        m_Delay = DelayOf(line->SCRIPT);
        // The line points into m_ListOfDMStory and is used after the wait, so the list must not
        // change while this routine runs.
        co_await Seconds{m_Delay};
        UpdateStory(*line);
        if (m_IsEscape)
            break;
    }
    // Running out of lines without ESCAPE records nothing and leaves the room open. The flag may
    // also come from MoveToNext, when the answer's line is the last of the script.
    if (m_IsEscape) {
        co_await Seconds{kFINISH_DELAY};
        // This has to be the last step, because Finish stops this very routine.
        Finish();
    }
}

bool DMManager::FollowBranch(const DMScriptData& script) {
    // After an answer of type 2, lines of type 2 play, those of type 1 are skipped, and one of
    // type 0 ends the branch. Outside a branch every line plays, whatever its type.
    if (m_State != kSTATE::SelectTalk || script.SELECT_TYPE == m_SelectType)
        return true;
    if (script.SELECT_TYPE != 0)
        return false;
    m_SelectType = 0;
    m_State = kSTATE::DM;
    return true;
}

float DMManager::DelayOf(const DMScriptData& script) const {
    // The index is held within the table. A SPEED of 3 at Fast gives 3 / 1.5 = 2 seconds, and a
    // SPEED of 0 at Fast2X gives 1 / 2 = 0.5.
    const std::size_t pace = std::min(static_cast<std::size_t>(Auto), kPaces.size() - 1);
    return (script.SPEED == 0 ? kDEFAULT_SPEED : script.SPEED) / kPaces[pace];
}

void DMManager::UpdateStory(const DMStoryData& line) {
    m_IsEscape = line.ESCAPE;
    UpdateSound(line.SOUND);
    // The state changes before the room is called, so a resume that arrives while the line is
    // being shown cannot run past the question.
    if (line.SELECT_GROUP != 0)
        m_State = kSTATE::Select;

    // The room calls back before it returns.
    UIDMChatRoom& room = *m_DMChatRoom;
    const Action offerAnswers = [&] {
        if (line.SELECT_GROUP != 0)
            room.UpdateSelect(TableManager::Instance().GetGroupCodeDMSelectList(line.SELECT_GROUP));
    };
    // The steps are chained as callbacks so that the background comes before the line, and the
    // line before its answers.
    const Action addLine = [&] { room.UpdateScript(line.ILLUST, line.SCRIPT, offerAnswers); };
    if (line.BG.IMAGE_NAME.empty())
        addLine();
    else
        room.UpdateBG(line.BG.IMAGE_NAME, addLine);
}

void DMManager::ResumeDM() const {
    // An open question or an active button in the room keeps the routine paused, even when a
    // ResumeDM notification arrives.
    if (m_DMChatRoom && m_State != kSTATE::Select && !m_DMChatRoom->IsActiveButton())
        m_CoroutineOfDM.Resume();
}

void DMManager::StopLines() {
    // The member is emptied before the stop, since Finish calls this from inside the routine that
    // is being stopped.
    std::exchange(m_CoroutineOfDM, {}).Stop();
    m_IsEscape = false;
}

void DMManager::Finish() {
    m_DMChatRoom->UpdateFinishDM();
    StopLines();
    if (m_StorySeq.TYPE == DMStorySeqData::kTYPE::Ending)
        RecordEnding(m_StorySeq);
    else
        RecordConversation(m_StorySeq);
}

void DMManager::Close() {
    StopLines();
    // Left running, the fade would silence whatever music comes next.
    EndFadeOutBGM();
    m_DMChatRoom = nullptr;
    m_State = kSTATE::None;
}

// Sound.

void DMManager::UpdateSound(const DMSoundData& sound) {
    SoundManager& sounds = SoundManager::Instance();
    // This runs for every line, so a fade lasts no longer than until the next one: if that comes
    // after 1 of the 2 seconds, the music stops there.
    EndFadeOutBGM();
    if (sound.BGM == DMSoundData::kSTOP)
        m_CoroutineOfStopBGM = StartRoutine(FadeOutBGM());
    else if (!sound.BGM.empty())
        sounds.PlayBGM(kBUNDLE_NAME::Sound, sound.BGM);

    if (sound.SFX == DMSoundData::kSTOP)
        sounds.StopEffect();
    else if (!sound.SFX.empty())
        sounds.PlayEffect(kBUNDLE_NAME::Sound, sound.SFX);
}

Routine DMManager::FadeOutBGM() {
    for (float left = kSTOP_BGM_DELAY; left > 0; left -= Time::Delta()) {
        // At a setting of 0.8 with 1 of 2 seconds left, the volume is 0.4. The setting is read
        // each frame, so a change during the fade counts.
        SoundManager::Instance().SetBGMVolume(MusicVolume() * left / kSTOP_BGM_DELAY);
        co_await NextFrame{};
    }
    EndFadeOutBGM();
}

void DMManager::EndFadeOutBGM() {
    // Without a fade the music must play on, because UpdateSound calls this for lines that change
    // no sound.
    if (!m_CoroutineOfStopBGM.IsAlive())
        return;
    m_CoroutineOfStopBGM.Stop();
    // The volume goes back to the setting, or the next track would start at the faded level.
    SoundManager::Instance().SetBGMVolume(MusicVolume());
    SoundManager::Instance().StopBGM();
}
