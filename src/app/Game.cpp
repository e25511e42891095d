/*
 * Gives the engine its view of the game: a callback that registers the components, the scene to
 * load, and a callback that lists the open screens. Describing the game starts nothing, since the
 * managers are reached only inside the callbacks.
 */
#include "app/Game.h"

#include "app/Initialization.h"
#include "chat/Components.h"
#include "collection/Components.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Components.h"
#include "framework/core/GameManager.h"
#include "lobby/Components.h"
#include "rewards/Components.h"
#include "sdk/Components.h"
#include "settings/Components.h"
#include "shop/Components.h"
#include "story/Components.h"
#include "title/Components.h"

namespace {

void RegisterComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterSdkComponents(registry);
    RegisterRewardsComponents(registry);
    RegisterShopComponents(registry);
    RegisterStoryComponents(registry);
    RegisterChatComponents(registry);
    RegisterCollectionComponents(registry);
    RegisterSettingsComponents(registry);
    RegisterTitleComponents(registry);
    registry.Add<Initialization>();
}

} // namespace

GameDefinition DescribeGame() {
    // The lambda looks up GameManager when the engine calls it, so the definition can be built
    // before there is an instance.
    return {.registerComponents = RegisterComponents, .scenes = {"Prefabs/UI/Scenes/Game"}, .activeScreens = [] {
                return GameManager::Instance().ActiveScreens();
            }};
}
