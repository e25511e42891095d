#pragma once

#include <boost/describe/enum.hpp>

/// The kinds of story that can be played. DLC and Card stories have tables of their own, not catalogue rows.
enum class kEPISODE_TYPE {
    None = -1,
    Prologue,
    Episode,
    Critical,
    Patrol,
    NightWatch,
    Ending,
    Memory_01,
    Memory_02,
    Gift,
    TrueEnding,
    DLC,
    Card
};
BOOST_DESCRIBE_ENUM(kEPISODE_TYPE, None, Prologue, Episode, Critical, Patrol, NightWatch, Ending, Memory_01, Memory_02,
                    Gift, TrueEnding, DLC, Card)
