#include "pack/story/Paths.h"

#include <algorithm>

// Every jump leads down the file, so one pass over the lines, in order or in reverse, sees all paths.

namespace Pack::Story {
namespace {

/// The position of what follows a line that asks nothing: as in the game, other branches are passed over.
std::size_t After(const std::vector<Line>& lines, std::size_t position) {
    std::size_t next = position + 1;
    while (next < lines.size() && lines[next].branch != 0 && lines[next].branch != lines[position].branch)
        ++next;
    return next;
}

/// The positions that can follow a line; the number of lines stands for the end.
std::vector<std::size_t> Successors(const std::vector<Line>& lines, std::size_t position) {
    if (lines[position].answers.empty())
        return {After(lines, position)};
    std::vector<std::size_t> successors;
    for (const Answer& answer : lines[position].answers) {
        if (answer.line != 0)
            successors.push_back(answer.line - 1);
    }
    return successors;
}

} // namespace

std::vector<bool> ReachableLines(const Scenario& scenario) {
    const std::vector<Line>& lines = scenario.lines;
    std::vector<bool> reached(lines.size() + 1);
    reached[0] = true;
    for (std::size_t position = 0; position < lines.size(); ++position) {
        if (!reached[position])
            continue;
        for (const std::size_t next : Successors(lines, position))
            reached[next] = true;
    }
    reached.pop_back();
    return reached;
}

bool IsOnEveryPath(const Scenario& scenario, int number) {
    const std::size_t wanted = number - 1;
    for (std::size_t position = 0; position < std::min(wanted, scenario.lines.size()); ++position) {
        if (std::ranges::any_of(Successors(scenario.lines, position), [&](std::size_t next) { return next > wanted; }))
            return false;
    }
    return wanted < scenario.lines.size();
}

int MostFreeAffection(const Scenario& scenario, int keeper) {
    const std::vector<Line>& lines = scenario.lines;
    std::vector<int> mostFrom(lines.size() + 1);
    for (std::size_t position = lines.size(); position-- > 0;) {
        if (lines[position].answers.empty())
            mostFrom[position] = mostFrom[After(lines, position)];
        for (const Answer& answer : lines[position].answers) {
            if (!answer.IsFree())
                continue;
            const int gain = answer.keeper == 0 || answer.keeper == keeper ? answer.affection : 0;
            mostFrom[position] = std::max(mostFrom[position], gain + mostFrom[answer.line - 1]);
        }
    }
    return mostFrom[0];
}

} // namespace Pack::Story
