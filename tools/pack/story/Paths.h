#pragma once

#include "pack/story/Scenario.h"

namespace Pack::Story {

/// For each line, whether some run of answers plays it.
std::vector<bool> ReachableLines(const Scenario& scenario);

/// Whether every run of answers that finishes the scenario plays the line of that number.
bool IsOnEveryPath(const Scenario& scenario, int number);

/// The most affection that a keeper can gain in one play without a price or a video.
int MostFreeAffection(const Scenario& scenario, int keeper);

} // namespace Pack::Story
