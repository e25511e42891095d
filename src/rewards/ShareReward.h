#pragma once

#include "engine/base/Event.h"
#include "player/network/RequestKinds.h"

/// The rubies for sharing one picture, which each service pays once.
struct ShareReward {
    enum class kTYPE { Clothes, Puzzle, Illust };

    kTYPE type = kTYPE::Clothes;
    /// The costume's code, or the ending's index.
    int key = 0;

    int Amount() const;
    bool IsTaken(kSHARE_TYPE service) const;
    /// Pays and saves, unless it is taken, and tells the diary.
    void Take(kSHARE_TYPE service) const;
};
