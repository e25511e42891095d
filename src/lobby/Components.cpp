/*
 * Adds the lobby's component classes to the registry that the caller passes in. Add takes the
 * classes themselves as template arguments, which is why their headers are included above. This
 * function registers just the classes named in it, so a new one needs both its include and its
 * name here.
 */
#include "lobby/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "lobby/asset/UIAsset.h"
#include "lobby/asset/UIAssetDirection.h"
#include "lobby/gifts/UIGiftList.h"
#include "lobby/hallway/UIHallWay.h"
#include "lobby/hallway/UIHallwayChange.h"
#include "lobby/hallway/UIQuestReward.h"
#include "lobby/hub/UILobby.h"
#include "lobby/map/UIMemoryPopup.h"
#include "lobby/map/UIMonologue.h"
#include "lobby/tutorial/UITutorial.h"
#include "lobby/wardrobe/UICostumePopup.h"
#include "lobby/wardrobe/UILobbyCharacter.h"
#include "lobby/wardrobe/UIWardrobe.h"

void RegisterLobbyComponents(ComponentRegistry& registry) {
    registry.Add<UIAsset, UIAssetDirection, UIEpisodeProgress, UILobby, UITutorial>();
    registry.Add<UIGift, UIGiftList, UIMap, UIMapSlot, UIMemoryButton, UIMemoryPopup, UIMonologue>();
    registry.Add<UIHallWay, UIHallwayChange, UIQuestProgress, UIQuestRewadItemSlot, UIQuestReward>();
    registry.Add<UICostumePopup, UILobbyCharacter, UIWardrobe, UIWardrobeSlot>();
}
