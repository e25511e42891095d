#pragma once

#include "player/records/ItemData.h"

#include <vector>

/// The goods of a purchase or a mail, with their random boxes opened.
struct Parcel {
    /// A box that the odds table knows nothing of stays shut, and is granted as it is.
    static Parcel Open(const std::vector<ITEM_DATA>& goods);

    /// Shows what the boxes held, one item at a time; nothing when there were none.
    void ShowFinds() const;

    std::vector<ITEM_DATA> granted;
    /// The part of it that came out of boxes.
    std::vector<ITEM_DATA> finds;
};
