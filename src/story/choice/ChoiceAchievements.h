#pragma once

#include "player/scenario/CatalogueRows.h"

/// The affection that the best free answer gives, and that a paid one does.
inline constexpr int kBestAnswerValue = 15;
inline constexpr int kPaidAnswerValue = 20;

/// Counts runs of best answers and of lesser ones, across plays, and reports the third of a run.
void CountAnswerStreak(const SELECT_DATA& picked);
/// Reports what buying the option achieves, in the episode being played.
void ReportBoughtOption(const SELECT_DATA& bought);
