#pragma once

#include "pack/story/Library.h"
#include "pack/story/Source.h"
#include "player/scenario/EpisodeType.h"

#include <optional>

namespace Pack::Story {

/// A header names its kind as the game's enumeration does.
using Kind = kEPISODE_TYPE;

constexpr int kMainLineRows = 31;

/// One way on from a line that asks: an option of a choice, or an outcome of a clothes check.
struct Answer {
    Place place;
    /// The line it leads to; 0 leaves the scenario.
    int line = 0;
    /// Who gains affection; 0 is everybody.
    int keeper = 0;
    int affection = 0;
    int price = 0;
    int seconds = 0;
    bool video = false;
    std::vector<std::string> label;

    bool IsFree() const { return line != 0 && price == 0 && !video; }
};

/// A line of a scenario. Its number is its position, counted from 1.
struct Line {
    Place place;
    Json direction;
    std::vector<std::string> texts;
    /// The branch it belongs to; 0 is the common path.
    int branch = 0;
    bool asksNickname = false;
    /// A line that asks has one of these: its choice's code, or the clothes it checks for, right answer first.
    int choice = 0;
    int outfit = 0;
    std::vector<Answer> answers;
};

/// A scenario with every word understood and every jump a line number.
struct Scenario {
    Place place;
    std::string name;
    Kind kind = Kind::Episode;
    int number = 0;
    int episodeNumber = 0;
    int keeper = 0;
    int affectionNeeded = 0;
    std::vector<Line> lines;

    bool IsInCatalogue() const { return kind != Kind::DLC && kind != Kind::Card; }
    bool IsMainLine() const { return IsInCatalogue() && number <= kMainLineRows; }
    bool IsOuting() const { return kind == Kind::Patrol || kind == Kind::NightWatch; }
    /// A row of the main line that stands for whichever keeper's outing the player picks.
    bool IsSlot() const { return IsOuting() && IsMainLine(); }
};

/// Nothing when the header names no kind of scenario.
std::optional<Scenario> CompileScenario(const Source& source, Library& library, Diagnostics& diagnostics);

} // namespace Pack::Story
