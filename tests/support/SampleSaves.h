#pragma once

#include "engine/base/Names.h"
#include "player/records/GameData.h"

namespace Testing {

BOOST_DEFINE_ENUM_CLASS(Progress, New, MidGame, Finished)

/// A player at that point of the game, with enough in hand to try most things.
GAME_DATA SampleSave(Progress progress);

} // namespace Testing
