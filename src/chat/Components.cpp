/*
 * Registers the chat module's component types with the registry, first those of the list with its
 * slots, popup and tutorial, then those of the room.
 */
#include "chat/Components.h"

#include "chat/list/UIDMList.h"
#include "chat/list/UIDMRevertTimePopup.h"
#include "chat/list/UIDMTutorial.h"
#include "chat/room/UIDMAffection.h"
#include "chat/room/UIDMChatRoom.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterChatComponents(ComponentRegistry& registry) {
    registry.Add<UIDMList, UIDMCharacterSlot, UIDMSlot, UIDMRevertTimePopup, UIDMTutorial>();
    registry.Add<UIDMChatRoom, UIDMChatSlot, UIDMSelectSlot, UIDMAffection>();
}
