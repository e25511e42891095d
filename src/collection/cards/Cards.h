#pragma once

// What the card screens share.

#include "framework/Screen.h"
#include "player/records/UserRecords.h"

namespace Cards {

/// The card as the save record has it now; at level 0 when it is not owned. Screens keep only the index, because the
/// record's list grows, and is replaced, while they are open.
UserCardInfoData Owned(int index);

enum class Cut { Thumbnail, Detail, Illustration };
/// Shows one of a card's pictures at its own size, or nothing when it is missing.
void ShowPicture(TextureView& view, int index, Cut cut);

/// Says why a tap did nothing.
void Refuse(int textId);
/// Opens the shop where it sells cards and their materials.
void OpenShop();

} // namespace Cards
