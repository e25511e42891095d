/*
 * Adds the component types of the collection screens to the registry that the caller passes in,
 * with each screen's slots and pieces beside it. A type left out here is not registered by this
 * function.
 */
#include "collection/Components.h"

#include "collection/cards/UICardIllust.h"
#include "collection/cards/UICardInfo.h"
#include "collection/cards/UICardList.h"
#include "collection/cards/UICardTutorial.h"
#include "collection/diary/UIDiary.h"
#include "collection/diary/UIDiaryIllust.h"
#include "collection/dlc/UIDLC.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterCollectionComponents(ComponentRegistry& registry) {
    registry.Add<UICardList, UICardCharacterSlot, UICardSlot, UICardTutorial>();
    registry.Add<UICardInfo, UICardMaterialSlot, UICardStorySlot, UICardIllust>();
    registry.Add<UIDiary, UIDiaryIllust, UIDiaryPuzzle, UIDiaryPuzzlePiece>();
    registry.Add<UIDLC, UIDLCTab>();
}
