#pragma once

#include "pack/story/Scenario.h"

namespace Pack::Story {

/// What the game expects of all scenarios together: the rows of the catalogue, endings that can be earned, choice codes
/// of their own, and a scenario for each DLC and card story. The scenarios come in the order of their numbers.
void CheckCatalogue(const std::vector<Scenario>& scenarios, Library& library, Diagnostics& diagnostics);

} // namespace Pack::Story
