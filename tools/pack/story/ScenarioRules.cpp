/*
 * Checks a compiled scenario against what the game can play, and reports each breach at its line
 * without changing anything. Slots are handled first and need no lines at all. For other
 * scenarios, one pass over the lines looks at reachability, clothes checks, answers and rewards,
 * and the nickname rule is checked last because it concerns the scenario as a whole. The writer of
 * the script files depends on these checks having passed.
 */
#include "pack/story/ScenarioRules.h"

#include "pack/story/Paths.h"
#include "pack/story/Stage.h"

#include <algorithm>

namespace Pack::Story {
namespace {

// The talk box asks for the name at this very line; see Constants.
constexpr int kNicknameRow = 2;
constexpr int kNicknameLine = 66;

void CheckClothes(const Scenario& scenario, const Line& line, Library& library, Diagnostics& diagnostics) {
    // The writer reads exactly a first and a second answer from such a line, for success and
    // failure.
    if (line.answers.size() != 2)
        diagnostics.Error(line.place, "a clothes check is followed by '* right' and then '* wrong'");
    if (scenario.kind != Kind::Critical)
        diagnostics.Error(line.place, "only a critical checks the clothes");
    if (line.direction.contains("CHA_CODE"))
        diagnostics.Error(line.place, "nobody may be on stage at a clothes check; add 'clear'");
    if (!line.texts.empty())
        diagnostics.Error(line.place, "a clothes check hides the talk box; put these words on a line before it");
    const Json& costume = library.Row("COSTUME", "ITEM_CODE", line.outfit);
    // An unknown code needs no case of its own: Row then gives null, its quantity reads as 0, and
    // the same error follows.
    if (Engine::Member(costume, "ACCESSORY") == true || NumberOf(Engine::Member(costume, "PAY"), "QTY") <= 0)
        diagnostics.Error(line.place, "{} is not clothes sold in COSTUME", line.outfit);
}

void CheckAnswers(const Scenario& scenario, const Line& line, Diagnostics& diagnostics) {
    const auto isTimed = [](const Answer& answer) { return answer.seconds > 0; };
    if (IsFade(line.direction))
        diagnostics.Error(line.place, "a line that asks cannot fade");
    // IsFree also demands a line to go to, so an option that leaves the scenario does not count,
    // even without a price.
    if (std::ranges::none_of(line.answers, &Answer::IsFree))
        diagnostics.Error(line.place, "a player without rubies would be stuck here: no option is free");
    if (std::ranges::any_of(line.answers, isTimed)) {
        // The first option without a time is the one that must be free. With times 5, 5 and 0,
        // that is the third; with 5 and 5 there is none, and the choice is refused.
        const auto timeOut = std::ranges::find_if_not(line.answers, isTimed);
        if (timeOut == line.answers.end() || !timeOut->IsFree())
            diagnostics.Error(line.place, "a timed choice needs a wrong answer: a free option without 'time='");
    }
    for (const Answer& answer : line.answers) {
        if (answer.line > std::ssize(scenario.lines))
            diagnostics.Error(answer.place, "this option leads to no line");
        if (answer.affection != 0 && !scenario.IsMainLine() && !scenario.IsOuting())
            diagnostics.Error(answer.place, "affection counts only in the main line, patrols and night watches");
    }
}

void CheckNickname(const Scenario& scenario, Diagnostics& diagnostics) {
    const bool isTheRow = scenario.IsInCatalogue() && scenario.number == kNicknameRow;
    bool asked = false;
    for (int number = 1; const Line& line : scenario.lines) {
        asked |= line.asksNickname;
        // The place is checked first and the content of the line only when the place is right, so
        // a misplaced mark gives one error.
        if (line.asksNickname && (!isTheRow || number != kNicknameLine))
            diagnostics.Error(line.place, "the nickname is asked at line {} of row {}, and this is line {} of row {}",
                              kNicknameLine, kNicknameRow, number, scenario.number);
        else if (line.asksNickname && (line.texts.empty() || !line.answers.empty() || !IsOnEveryPath(scenario, number)))
            diagnostics.Error(line.place, "the nickname line needs text, no choice, and a place on every path");
        ++number;
    }
    if (isTheRow && !asked)
        diagnostics.Error(scenario.place, "line {} of this row must be marked 'nickname'", kNicknameLine);
}

} // namespace

void CheckScenario(const Scenario& scenario, Library& library, Diagnostics& diagnostics) {
    if (scenario.IsSlot()) {
        if (!scenario.lines.empty())
            diagnostics.Error(scenario.lines[0].place, "this line can never be reached: a slot plays a keeper's story");
        return;
    }
    if (scenario.lines.empty() || !scenario.lines[0].direction.contains("BG"))
        diagnostics.Error(scenario.place, "a scenario starts with a line that has 'bg='");

    const std::vector<bool> reachable = ReachableLines(scenario);
    for (std::size_t position = 0; position < scenario.lines.size(); ++position) {
        const Line& line = scenario.lines[position];
        if (!reachable[position] && reachable[position - 1])
            diagnostics.Error(line.place, "this line can never be reached");
        if (line.outfit != 0)
            CheckClothes(scenario, line, library, diagnostics);
        if (!line.answers.empty())
            CheckAnswers(scenario, line, diagnostics);
        const int reward = NumberOf(line.direction, "REWARD");
        // Row gives null when ITEM has no such code, while a reward of 0 means that the line gives
        // none.
        if (reward != 0 && library.Row("ITEM", "ITEM_CODE", reward).is_null())
            diagnostics.Error(line.place, "the reward {} is not in ITEM", reward);
    }
    CheckNickname(scenario, diagnostics);
}

} // namespace Pack::Story
