/*
 * Checks the scenarios as a whole and reports each fault to the diagnostics without changing a
 * scenario. It goes from row numbers and counts per kind to single rows and endings, then to
 * choice codes and the design tables. No check stops the ones after it, so one run can show faults
 * of several sorts. The scenarios must come sorted by number, because episodes are counted in the
 * order they arrive.
 */
#include "pack/story/Catalogue.h"

#include "engine/base/Names.h"
#include "pack/story/Paths.h"

#include <algorithm>

namespace Pack::Story {
namespace {

using Scenarios = std::vector<Scenario>;

constexpr const char* kFolder = "story";
constexpr int kShortestScene = 30;
constexpr int kShortestSideStory = 15;

/// How many rows of a kind the catalogue holds in the main line, after it for nobody, and after it for each keeper.
struct Quota {
    Kind kind;
    int mainLine;
    int forNobody;
    int forEachKeeper;
};
// A zero is checked like any other count, so an Ending inside the main line is an error. The main
// line's column adds up to 31: 1 + 25 + 3 + 1 + 1. Kinds that are not listed here are not counted
// at all.
constexpr Quota kQuotas[] = {
    {Kind::Prologue, 1, 0, 0},   {Kind::Episode, 25, 0, 0},   {Kind::Critical, 3, 0, 0},  {Kind::Patrol, 1, 0, 1},
    {Kind::NightWatch, 1, 0, 1}, {Kind::Ending, 0, 1, 1},     {Kind::Memory_01, 0, 0, 1}, {Kind::Memory_02, 0, 0, 1},
    {Kind::Gift, 0, 0, 1},       {Kind::TrueEnding, 0, 1, 0},
};

/// A design table whose rows each name a scenario.
struct Listing {
    Kind kind;
    const char* table;
    const char* number;
    const char* directionFile;
    const char* scriptFile;
};
// Each entry gives the table, the column with the scenario's number, and the two columns that must
// both hold the scenario's name.
constexpr Listing kListings[] = {
    {Kind::DLC, "DLC", "STRING_TITLE", "DIRECTION_FILE", "SCRIPT_FILE"},
    {Kind::Card, "Card/CARD_STORY_SEQ", "INDEX", "STORY_NAME", "SCRIPT_NAME"},
};

void CheckNumbers(const Scenarios& scenarios, Diagnostics& diagnostics) {
    std::map<int, const Scenario*> byNumber;
    int episodes = 0;
    for (const Scenario& scenario : scenarios) {
        // emplace keeps the first scenario of a number, so the error falls on the later one and
        // names the earlier.
        if (const auto [other, isNew] = byNumber.emplace(scenario.number, &scenario); !isNew)
            diagnostics.Error(scenario.place, "{} has the number {} too", other->second->place.file, scenario.number);
        if (scenario.number == kMainLineRows + 1)
            diagnostics.Error(scenario.place, "row {} stays empty: that opens the ending selector", scenario.number);
        // This works in both directions: a prologue on another row is an error, and so is another
        // kind on row 1.
        if ((scenario.kind == Kind::Prologue) != (scenario.number == 1))
            diagnostics.Error(scenario.place, "the prologue is row 1");
        // The counter moves only for episodes, because the left side is tested first. The third
        // episode in the list must carry number 3, whatever other kinds stand between.
        if (scenario.kind == Kind::Episode && scenario.episodeNumber != ++episodes)
            diagnostics.Error(scenario.place, "by its place in the main line this is 'number={}'", episodes);
        if (scenario.IsMainLine() && scenario.keeper != 0)
            diagnostics.Error(scenario.place, "a row of the main line has no keeper");
    }
    // Gaps have no scenario to point at, so they are reported against the folder.
    for (int row = 1; row <= kMainLineRows; ++row) {
        if (!byNumber.contains(row))
            diagnostics.Error({kFolder}, "the main line has no row {}", row);
    }
}

void CheckQuotas(const Scenarios& scenarios, Diagnostics& diagnostics) {
    // The count must match exactly, so too many is as wrong as too few. Keeper 0 stands for
    // nobody.
    const auto expect = [&](Kind kind, bool inMainLine, int keeper, int wanted, const std::string& where) {
        const auto found = std::ranges::count_if(scenarios, [&](const Scenario& scenario) {
            return scenario.kind == kind && scenario.IsMainLine() == inMainLine && scenario.keeper == keeper;
        });
        if (found != wanted)
            diagnostics.Error({kFolder}, "{} needs {} @{}, and has {}", where, wanted, Engine::EnumName(kind), found);
    };
    for (const Quota& quota : kQuotas) {
        // The main line is counted with keeper 0 only. A main line row that names a keeper is
        // therefore missing from this count, besides its own error in CheckNumbers.
        expect(quota.kind, true, 0, quota.mainLine, "the main line");
        expect(quota.kind, false, 0, quota.forNobody, "the catalogue after the main line, keepers aside,");
        for (int keeper = kFirstKeeper; keeper <= kLastKeeper; ++keeper)
            expect(quota.kind, false, keeper, quota.forEachKeeper, fmt::format("keeper {}", keeper));
    }
}

void CheckRow(const Scenario& scenario, Library& library, Diagnostics& diagnostics) {
    // A keeper's row other than an ending may be shorter. With 20 lines a keeper's Gift passes, as
    // it needs 15, while an Episode is reported, as it needs 30.
    const bool isSideStory = scenario.keeper != 0 && scenario.kind != Kind::Ending;
    const int shortest = isSideStory ? kShortestSideStory : kShortestScene;
    if (std::ssize(scenario.lines) < shortest)
        diagnostics.Error(scenario.place, "{} lines, and this kind needs {}", scenario.lines.size(), shortest);
    // One line with an outfit is enough.
    if (scenario.kind == Kind::Critical && std::ranges::none_of(scenario.lines, &Line::outfit))
        diagnostics.Error(scenario.place, "a critical has a clothes check");

    const bool isInDiary = scenario.keeper != 0 && (scenario.IsOuting() || scenario.kind == Kind::Ending);
    if (isInDiary) {
        // Pictures count the keepers from 1, so the first keeper has index 1 whatever kFirstKeeper
        // is.
        const int index = scenario.keeper - kFirstKeeper + 1;
        library.RequirePicture(fmt::format("Textures/Illustration/cha_{}_{}", index, Engine::EnumName(scenario.kind)),
                               scenario.place);
    }
}

/// Outings cost a ticket and gifts must be found, so only the main line is counted.
void CheckEndingIsReachable(const Scenario& ending, const Scenarios& scenarios, Diagnostics& diagnostics) {
    int most = 0;
    // The sum is taken for this ending's keeper alone. If the main line's scenes give 10, 0 and
    // 15, the most is 25: an ending that needs 25 passes and one that needs 26 is reported.
    for (const Scenario& scenario : scenarios)
        most += scenario.IsMainLine() ? MostFreeAffection(scenario, ending.keeper) : 0;
    if (ending.affectionNeeded == 0)
        diagnostics.Error(ending.place, "a keeper's ending needs 'affection='");
    else if (ending.affectionNeeded > most)
        diagnostics.Error(ending.place,
                          "this ending needs {} affection, and the main line's free choices give at most {}",
                          ending.affectionNeeded, most);
}

void CheckChoiceCodes(const Scenarios& scenarios, Library& library, Diagnostics& diagnostics) {
    // One set serves all scenarios, so a code may not return even in another story.
    std::set<int> codes;
    for (const Scenario& scenario : scenarios) {
        for (const Line& line : scenario.lines) {
            // A code of 0 marks a line that is no choice.
            if (line.choice == 0)
                continue;
            const bool isItem = !library.Row("ITEM", "ITEM_CODE", line.choice).is_null() ||
                                !library.Row("COSTUME", "ITEM_CODE", line.choice).is_null();
            // The insertion comes first in the condition, so the code is remembered even when it
            // belongs to an item, and a second use is still noticed.
            if (!codes.insert(line.choice).second || isItem)
                diagnostics.Error(line.place, "this choice's code {} is another choice's or item's", line.choice);
        }
    }
}

void CheckListing(const Listing& listing, const Scenarios& scenarios, Library& library, Diagnostics& diagnostics) {
    // The first pass goes from the table to the scenarios and finds rows that lead nowhere; the
    // second goes back and finds stories without a row. Neither pass can see the other's faults.
    for (const Json& row : library.Table(listing.table)) {
        const int number = NumberOf(row, listing.number);
        const Place place = library.PlaceOfTable(listing.table, number);
        const auto found = std::ranges::find(scenarios, number, &Scenario::number);
        // The end of the list is ruled out here, which lets the next branch read the found
        // scenario.
        if (found == scenarios.end() || found->kind != listing.kind)
            diagnostics.Error(place, "no scenario is '@{} {}'", Engine::EnumName(listing.kind), number);
        else if (TextOf(row, listing.directionFile) != found->name || TextOf(row, listing.scriptFile) != found->name)
            diagnostics.Error(place, "{} and {} of {} must be '{}'", listing.directionFile, listing.scriptFile, number,
                              found->name);
    }
    for (const Scenario& scenario : scenarios) {
        if (scenario.kind != listing.kind)
            continue;
        // The scenario's own number serves as the id of the text it needs.
        library.RequireText(scenario.number, scenario.place);
        if (library.Row(listing.table, listing.number, scenario.number).is_null())
            diagnostics.Error(scenario.place, "this story can never be reached: {} has no row for it", listing.table);
    }
}

} // namespace

void CheckCatalogue(const Scenarios& scenarios, Library& library, Diagnostics& diagnostics) {
    CheckNumbers(scenarios, diagnostics);
    CheckQuotas(scenarios, diagnostics);
    for (const Scenario& scenario : scenarios) {
        if (scenario.IsInCatalogue() && !scenario.IsSlot())
            CheckRow(scenario, library, diagnostics);
        // Endings for nobody are left out, since there is no keeper whose affection could be added
        // up.
        if (scenario.kind == Kind::Ending && scenario.keeper != 0)
            CheckEndingIsReachable(scenario, scenarios, diagnostics);
    }
    CheckChoiceCodes(scenarios, library, diagnostics);
    for (const Listing& listing : kListings)
        CheckListing(listing, scenarios, library, diagnostics);
}

} // namespace Pack::Story
