#include "app/Game.h"

#include "app/Initialization.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/Components.h"
#include "framework/core/GameManager.h"
#include "sdk/Components.h"
#include "story/Components.h"

namespace {

void RegisterComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterSdkComponents(registry);
    RegisterStoryComponents(registry);
    registry.Add<Initialization>();
}

} // namespace

GameDefinition DescribeGame() {
    return {.registerComponents = RegisterComponents, .scenes = {"Prefabs/UI/Scenes/Game"}, .activeScreens = [] {
                return GameManager::Instance().ActiveScreens();
            }};
}
