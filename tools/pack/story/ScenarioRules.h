#pragma once

#include "pack/story/Scenario.h"

namespace Pack::Story {

/// What the story player expects of any one scenario: its lines, choices and clothes checks.
void CheckScenario(const Scenario& scenario, Library& library, Diagnostics& diagnostics);

} // namespace Pack::Story
