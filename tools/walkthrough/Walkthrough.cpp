/*
 * Plays through the game by finding buttons by their handlers and tapping them. Longer paths are
 * lists of steps for InTurn, which stops at the first failure. Tap and AnswerUntil are conditions
 * given to WaitUntil, which runs a frame between one attempt and the next and gives up after a
 * limit. Stories are left to a StoryReader, with Favourite as its chooser. The public methods
 * build on each other: a round starts by passing the title, and ends where StartOver or
 * PlayTrueEnding can begin.
 */
#include "walkthrough/Walkthrough.h"

#include "engine/base/Format.h"
#include "engine/runtime/Time.h"
#include "engine/text/Markup.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "playtest/StoryReader.h"
#include "story/StoryManager.h"

namespace Playtest {
namespace {

// Thirty seconds, counted in frames.
constexpr int kPatienceFrames = 30 * Time::kFramesPerSecond;
constexpr int kLastEpisodeRow = 31;
/// In the order of the character codes.
constexpr std::array kEndingButtons{"UIEndingSelector.OnBtnZA", "UIEndingSelector.OnBtnZC", "UIEndingSelector.OnBtnZD",
                                    "UIEndingSelector.OnBtnZF", "UIEndingSelector.OnBtnZG"};

/// Among the free options, the one that pleases the keeper most.
std::size_t Favourite(int keeper, const std::vector<std::string>& texts) {
    const StoryManager& story = StoryManager::Instance();
    // Starting from -1 lets a free option with no gain be taken. Equal gains keep the earlier one,
    // and if nothing fits, the first text is chosen.
    std::pair<int, std::size_t> best{-1, 0};
    for (const SELECT_DATA& option : EpisodeCatalogue::Instance().GetSelectDatas(story.GetCurrentSelectCode())) {
        // The tags are stripped to match the text on the buttons. The result is a position among
        // the texts shown, which need not be the table's.
        const auto shown = std::ranges::find(texts, StripTags(story.GetScript(option.INDEX_BUTTON)));
        // An option aimed at someone else counts as 0. With one worth 3 to another and one worth 2
        // to this keeper, the second wins.
        const int gain = option.TARGET == keeper || option.TARGET == 0 ? option.VALUE : 0;
        if (shown != texts.end() && option.PRICE == 0 && !option.ADVERTISEMENT && gain > best.first)
            best = {gain, static_cast<std::size_t>(shown - texts.begin())};
    }
    return best.second;
}

std::optional<Vec2> FindButton(const Sight& sight, std::string_view handler, int index = 0) {
    for (const Inspection::Control& button : sight.buttons) {
        // The index counts down only on buttons with this handler, so 1 means the second of them.
        if (button.handler == handler && index-- == 0)
            return button.position;
    }
    return std::nullopt;
}

} // namespace

Status Walkthrough::ReachTitle() {
    return AnswerUntil("UITitle.IvroStartGame", {"UIValidClient.OnTouchSkip"});
}

Status Walkthrough::PassTitle() {
    return InTurn({[&] { return ReachTitle(); }, [&] { return Tap("UITitle.IvroStartGame"); }});
}

Status Walkthrough::PlayRound(int keeper) {
    if (Status prologue = InTurn({[&] { return PassTitle(); }, [&] { return ReadStory(keeper); }}); !prologue)
        return prologue;
    // The prologue has been read above, which leaves the 30 episodes of rows 2 to 31.
    for (int row = 2; row <= kLastEpisodeRow; ++row) {
        if (Status played = PlayEpisode(keeper); !played)
            return played;
        // Checked after each episode, so that a failure names the row where progress stopped.
        if (DataManager::Instance().GetGameData().LAST_EPISODE_INDEX != row)
            return m_Driver.Failed(Format("The episode of row {0} does not count as read", row));
    }

    // The difference is the place in the array: CHAR_101 + 2 gives the third button. A keeper
    // outside the five makes at throw.
    const char* ending = kEndingButtons.at(keeper - CHAR_101);
    return InTurn({
        [&] { return StartNextEpisode(keeper); },
        [&] { return Tap(ending); }, // One tap picks the keeper, and the second confirms.
        [&] { return Tap(ending); },
        [&] { return ReadStory(keeper); },
        [&] { return Tap("UIFinishedEnding.OnBtnBack"); },
    });
}

Status Walkthrough::StartOver() {
    return Tap("UIFinishedEnding.OnBtnInit");
}

Status Walkthrough::PlayTrueEnding() {
    const auto isInLobby = [&] { return m_Driver.Shows("UILobby") && !m_Driver.Shows("UIFade"); };
    // Waited for before reading, because ReadStory takes a moment without a playing story for the
    // end of one.
    const auto isPlaying = [] { return StoryManager::Instance().GetCurrentType() == kEPISODE_TYPE::TrueEnding; };
    return InTurn({
        [&] { return Tap("UIFinishedEnding.OnBtnTrueEnding"); },
        [&] { return WaitUntil("the lobby", isInLobby); },
        [&] { return StartNextEpisode(0); },
        [&] { return WaitUntil("the true ending", isPlaying); },
        [&] { return ReadStory(0); },
        [&] { return ClearTheLobby(); },
    });
}

Status Walkthrough::InTurn(Steps steps) {
    // The steps are run before InTurn returns, so they may refer to the caller's locals.
    for (const auto& step : steps) {
        if (Status done = step(); !done)
            return done;
    }
    return {};
}

Status Walkthrough::PlayEpisode(int keeper) {
    // The wait in the middle keeps ReadStory from starting too early and finding no story in play.
    return InTurn({
        [&] { return StartNextEpisode(keeper); },
        [&] { return WaitUntil("the episode's card", [&] { return m_Driver.Shows("UIEntryEffect"); }); },
        [&] { return ReadStory(keeper); },
    });
}

Status Walkthrough::StartNextEpisode(int keeper) {
    Status started = InTurn({
        [&] { return ClearTheLobby(); },
        [&] { return Tap("UILobby.OnTouchEpisode"); },
        [&] { return m_Driver.Shows("UIPopup") ? Tap("UIPopup.OnBtnConfirm") : Status{}; },
    });
    // Without a monologue the episode has started. With one, a place on the map and then the first
    // option must still be picked.
    if (!started || !m_Driver.Shows("UIMonologue"))
        return started;

    m_Driver.Wait(2);
    // The slots share one handler, so the keeper's slot is found by its place among them.
    if (Status picked = Tap("UIMapSlot.OnBtnSpinOff", keeper - CHAR_101); !picked)
        return picked;
    m_Driver.Wait(1);
    return Tap("UIDistractorSlot.OnBtn");
}

Status Walkthrough::ClearTheLobby() {
    return AnswerUntil("UILobby.OnTouchEpisode",
                       {"UIPopup.OnBtnConfirm", "UIHallwayReward.OnTouchConfirm", "UITutorial.OnBtnNext",
                        "UIAttendancePopup.OnTouchBtn", "UIEventPopup.OnEscapeEvent"});
}

Status Walkthrough::ReadStory(int keeper) {
    StoryReader reader(m_Driver, [keeper](const std::vector<std::string>& texts) { return Favourite(keeper, texts); });
    const auto isOver = [&] {
        // The reader asks this condition before each of its steps, which is what puts the action
        // ahead of every tap. It also runs the last time, when the story proves to be over.
        Invoke(m_BeforeStoryTap);
        return !StoryManager::Instance().IsPlay() || m_Driver.Shows("UIFinishedEnding");
    };
    return InTurn({
        [&] { return reader.ReadUntil(isOver); },
        [&] { return WaitUntil("the fade's end", [&] { return !m_Driver.Shows("UIFade"); }); },
    });
}

Status Walkthrough::Tap(std::string_view handler, int index) {
    // The tap is made inside the condition, which then holds, so the button is tapped once. While
    // it is missing, frames go by.
    return WaitUntil(handler, [&] {
        const std::optional<Vec2> position = FindButton(m_Driver.Look(), handler, index);
        if (position)
            m_Driver.Tap(*position);
        return position.has_value();
    });
}

Status Walkthrough::AnswerUntil(std::string_view goal, std::initializer_list<std::string_view> answers) {
    return WaitUntil(goal, [&] {
        const Sight sight = m_Driver.Look();
        // The goal comes first: once it is there, no answer is tapped any more, and the goal
        // itself is left untapped.
        if (FindButton(sight, goal))
            return true;
        // Goes by the order of the buttons in sight, not by that of the answers.
        const auto answer = std::ranges::find_first_of(sight.buttons, answers, {}, &Inspection::Control::handler);
        if (answer != sight.buttons.end())
            m_Driver.Tap(answer->position);
        // False even after a tap, as the answer may uncover another; the next look decides.
        return false;
    });
}

Status Walkthrough::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // A condition that already holds costs no frame. Only frames run by this loop count towards
    // the limit, not those that a tap runs.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kPatienceFrames)
            return m_Driver.Failed(Format("Waited in vain for {0}", what));
        m_Driver.RunFrames(1);
    }
    return {};
}

} // namespace Playtest
