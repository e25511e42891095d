// Stepping through the lines, and handing each to the stage.

#include "story/StoryManager.h"

#include "engine/base/Log.h"
#include "engine/runtime/Input.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "story/choice/UICriticalSituation.h"
#include "story/choice/UIDistractor.h"
#include "story/stage/UIAnimationEffect.h"
#include "story/stage/UIBackground.h"
#include "story/stage/UICharacter.h"
#include "story/stage/UIScreenEffect.h"
#include "story/talk/UITalkBox.h"

#include <algorithm>

namespace {

// A line's BGM has three cases: "1" stops the music, an empty name leaves it as it is, and
// anything else names the track to play.
constexpr std::string_view kStopMusic = "1";
constexpr std::string_view kKeepBackground = "0";
/// Only choices that the player has bought jump by themselves, and no story has this many in a row.
constexpr int kMaxJumpDepth = 16;

/// Touch boxes are not enough: they stop neither the auto mode, nor a tap or key with the pointer beside the screen.
bool IsStageCovered() {
    // Equal depth does not count, so the talk box may itself be the top layer. If either layer is
    // missing, the stage counts as uncovered.
    const GameManager& screens = GameManager::Instance();
    const Y8Layer* top = screens.GetTopLayer();
    const Y8Layer* talkBox = screens.GetLayer<UITalkBox>();
    return top && talkBox && top->Depth > talkBox->Depth;
}

void EndEffects() {
    GameManager& screens = GameManager::Instance();
    screens.Notify<UITalkBox>(TalkBoxNotify::EndEffect);
    screens.Notify<UICharacter>(CharacterNotify::EndEffect);
    screens.Notify<UIScreenEffect>(ScreenEffectNotify::EndEffect);
    screens.Notify<UIAnimationEffect>(AnimationEffectNotify::EndEffect);
}

} // namespace

// An open choice or clothes check sets the state to SelectDistractor, and that keeps taps and the
// auto mode from running past it.
bool StoryManager::CanStep() const {
    if ((m_State != kSTATE::Episode && m_State != kSTATE::Distractor) || m_IsFinished)
        return false;
    // The entry card never counts as the top screen.
    return !GameManager::Instance().HasKey<UIEntryEffect>() && !IsStageCovered();
}

void StoryManager::Update() {
    if (!CanStep())
        return;

    // The auto mode waits for running effects and then steps, without reading taps here. When no
    // line is left it only switches itself off. The index has not moved, so the next tap fails to
    // step as well and reaches EndOfLines.
    if (m_Auto != kAUTO::None) {
        if (!IsEffectProgress() && !MoveToNext())
            SetAuto(kAUTO::None);
        return;
    }
    if (!WasTapped())
        return;
    // A tap during an effect only finishes the effect; it takes another tap to go on to the next
    // line.
    if (IsEffectProgress())
        EndEffects();
    else if (!MoveToNext())
        EndOfLines();
}

// Both arrow keys step forward. A tap that lands on a touch object belongs to that object, and
// nothing steps while a fade is open.
bool StoryManager::WasTapped() {
    const InputState& input = Input();
    return (input.PointerWentDown() || input.KeyWentDown(Key::Left) || input.KeyWentDown(Key::Right)) &&
           !UtilManager::GetTouchObject() && !GameManager::Instance().HasKey<UIFade>();
}

void StoryManager::BeginEpisode() {
    m_State = kSTATE::Episode;
    GameManager::Instance().Show<UITalkBox>();
    GameManager::Instance().Show<UICharacter>();
    MoveToNext();
}

// Plays the next line, or the current one again without the increase, and returns false when there
// is none. After a jump, lines of other branches are passed over: with script type 2, a line of
// type 3 is skipped, while one of type 0 is common to all branches and ends the branch. True means
// only that the line was handed on, since a fade may still hold it back.
bool StoryManager::MoveToNext(bool isAutoIncreaseIndex, bool isSkipToDistractor) {
    const auto isOfAnotherBranch = [this](const EPISODE_DATA& line) {
        return m_State == kSTATE::Distractor && line.SCRIPT_TYPE != 0 && line.SCRIPT_TYPE != m_ScriptType;
    };
    const EPISODE_DATA* line = GetEpisodeData(isAutoIncreaseIndex ? m_Index + 1 : m_Index);
    while (line && isOfAnotherBranch(*line))
        line = GetEpisodeData(line->INDEX + 1);
    // The index stays on the last line, so that a second try cannot step over the gap that ends the story.
    if (!line)
        return false;

    // Index and state must be settled before the screen effect is updated. Without an effect the
    // line plays at once, and it may set the state to SelectDistractor or jump elsewhere, which a
    // later assignment would undo.
    m_Index = line->INDEX;
    if (m_State == kSTATE::Distractor && line->SCRIPT_TYPE != m_ScriptType) {
        m_ScriptType = 0;
        m_State = kSTATE::Episode;
    }
    // The line is captured by value because the effect layer may call back long after this method
    // has returned.
    UpdateScreenEffect(line->SCREEN_EFFECT, isSkipToDistractor,
                       Guarded([this, played = *line](bool isPlayDirection, bool isPlayTalk) {
                           PlayLine(played, isPlayDirection, isPlayTalk);
                       }));
    return true;
}

// Jumps to the line that an answer leads to. An int argument selects this overload, a bool the
// stepping one. A missing target or too many nested jumps ends the story with a warning.
void StoryManager::MoveToNext(int index) {
    if (!IsPlay() || m_IsFinished)
        return;
    DisableEffectProgress();
    m_State = kSTATE::Distractor;

    const EPISODE_DATA* line = GetEpisodeData(index);
    if (!line || m_JumpDepth == kMaxJumpDepth) {
        Log::Warning("\"{}\" cannot go on at line {}", m_EventDirectionName, index);
        m_Scenario = {};
        EndOfLines();
        return;
    }
    m_Index = index - 1;
    m_ScriptType = line->SCRIPT_TYPE;
    GameManager::Instance().Hide<UIAnimationEffect>();
    // Only jumps made inside one another add up. A bought choice met while this line plays calls
    // back into this method before the count goes down again.
    ++m_JumpDepth;
    MoveToNext();
    --m_JumpDepth;
}

void StoryManager::SkipToDistractor() {
    // The line that a fade holds back may set the scene, or be the very choice.
    if (const auto* effect = GameManager::Instance().GetObject<UIScreenEffect>(); effect && effect->IsHoldingLine())
        MoveToNext(false, true);

    // Counted, because a bought choice may jump backwards.
    for (int steps = m_Scenario.LineCount(); steps >= 0; --steps) {
        // Checked before each step, since the line just played may have opened a choice or ended
        // the story.
        if (!IsPlay() || m_IsFinished || m_State == kSTATE::SelectDistractor)
            return;
        if (!MoveToNext(true, true))
            Skip();
    }
}

// Goes on from the clothes check along its success or fail line. One wrong outfit marks the whole
// story, as the flag is raised again only when OpenStage starts another.
void StoryManager::LeaveClothesCheck(bool isDressedRight) {
    const SELECT_CRITICAL_DATA* check = GetCriticalSelectData();
    if (!check)
        return;
    if (!isDressedRight)
        m_IsSuccessCritical = false;
    // UICriticalSituation::Show hid the talk box, and the coming line needs it.
    GameManager::Instance().Show<UITalkBox>();
    MoveToNext(isDressedRight ? check->SUCCESS_INDEX : check->FAIL_INDEX);
}

// Without an effect or its layer, the callback runs at once with both parts. Otherwise the layer
// decides when to call it, and may ask for direction and talk separately.
void StoryManager::UpdateScreenEffect(int effect, bool isSkipToDistractor,
                                      const std::function<void(bool, bool)>& callback) {
    auto* layer = GameManager::Instance().GetObject<UIScreenEffect>();
    m_IsScreenEffect = layer && effect != 0;
    if (m_IsScreenEffect) {
        layer->UpdateUI(static_cast<UIScreenEffect::kEFFECT>(effect), isSkipToDistractor, callback);
        return;
    }
    GameManager::Instance().Hide<UIScreenEffect>();
    callback(true, true);
}

// Talk comes before direction. The direction may jump and play other lines, after which m_Index,
// which picks the text, would no longer belong to this line.
void StoryManager::PlayLine(const EPISODE_DATA& line, bool isPlayDirection, bool isPlayTalk) {
    if (isPlayTalk) {
        UpdateTalkBox(line.NAME_CODE);
        UpdateCharacter(line);
    } else if (auto* figure = GameManager::Instance().GetObject<UICharacter>()) {
        // The darkest moment of a fade: whoever is not in the next scene must not be seen in it.
        if (figure->GetCharCode() != line.CHA_CODE)
            figure->Hide();
    }
    if (isPlayDirection)
        PlayDirection(line);
}

void StoryManager::PlayDirection(const EPISODE_DATA& line) {
    constexpr float kLongestVibration = 60;
    // Limited to the range 0 to 60 before scaling: 0.25 gives 250, -1 gives 0 and 90 gives 60000.
    UtilManager::Instance().Vibrator(static_cast<int>(std::clamp(line.VIB, 0.0F, kLongestVibration) * 1000));

    SoundManager& sound = SoundManager::Instance();
    if (line.BGM == kStopMusic)
        sound.StopBGM(true);
    else if (!line.BGM.empty())
        sound.PlayBGM(kBUNDLE_NAME::Sound, line.BGM);
    if (!line.SOUND.empty())
        sound.PlayEffect(kBUNDLE_NAME::Sound, line.SOUND);

    UpdateBG(line.BG);
    UpdateAnimationEffect(line.ANI_EFFECT);
    // Before the choice, which may play later lines at once.
    if (line.REWARD != 0)
        m_RewardCode = line.REWARD;
    if (line.SELECT_CRITICAL_TYPE != 0)
        UpdateCriticalState(line.SELECT_CRITICAL_TYPE);
    // Must stay last: for a bought choice this plays further lines before it returns, and anything
    // done afterwards would overwrite their scene with this one's.
    if (line.SELECT_TYPE != 0)
        UpdateDistractor(line.SELECT_TYPE);
}

void StoryManager::UpdateTalkBox(int nameCode) {
    if (auto* talkBox = GameManager::Instance().GetObject<UITalkBox>()) {
        m_IsTalkEffect = true;
        talkBox->UpdateUI(nameCode, GetScript(m_Index));
    }
}

void StoryManager::UpdateCharacter(const EPISODE_DATA& line) {
    if (auto* figure = GameManager::Instance().GetObject<UICharacter>()) {
        m_IsCharacterEffect = line.STANDING_EFFECT != 0;
        figure->UpdateUI(line);
    }
}

// An empty name or "0" keeps the background that is already there.
void StoryManager::UpdateBG(const std::string& name) {
    auto* background = GameManager::Instance().GetObject<UIBackground>();
    if (background && !name.empty() && name != kKeepBackground)
        background->UpdateUI(name);
}

// Unlike the background, a picture does not carry over: a line that names none hides the last one.
void StoryManager::UpdateAnimationEffect(const std::string& name) {
    auto* layer = GameManager::Instance().GetObject<UIAnimationEffect>();
    m_IsAniEffect = layer && !name.empty();
    if (m_IsAniEffect)
        layer->UpdateUI(name);
    else if (layer)
        layer->Hide();
}

// A missing row or layer leaves the state alone, so the story simply goes on with the next line.
void StoryManager::UpdateCriticalState(int code) {
    const SELECT_CRITICAL_DATA* row = EpisodeCatalogue::Instance().GetCriticalSelectData(code);
    auto* check = GameManager::Instance().GetObject<UICriticalSituation>();
    if (!row || !check) {
        Log::Warning("\"{}\" passes over the missing clothes check {}", m_EventDirectionName, code);
        return;
    }
    check->UpdateUI(*row);
    m_State = kSTATE::SelectDistractor;
}

void StoryManager::UpdateDistractor(int code) {
    const std::vector<SELECT_DATA> options = EpisodeCatalogue::Instance().GetSelectDatas(code);
    auto* menu = GameManager::Instance().GetObject<UIDistractor>();
    if (options.empty() || !menu) {
        Log::Warning("\"{}\" passes over the missing choice {}", m_EventDirectionName, code);
        return;
    }

    // A row with index 0 leads to no line; it stands for the item that the choice asks for.
    const auto isItemRow = [](const SELECT_DATA& option) { return option.INDEX == 0; };
    if (std::ranges::any_of(options, isItemRow)) {
        if (DataManager::Instance().HasItem(code, 1)) {
            if (const auto onward = std::ranges::find_if_not(options, isItemRow); onward != options.end())
                MoveToNext(onward->INDEX);
            return;
        }
        if (auto* layer = GameManager::Instance().GetObject<UIAnimationEffect>())
            layer->UpdateUI(code);
    }
    menu->UpdateUI(options);
    m_State = kSTATE::SelectDistractor;
}
