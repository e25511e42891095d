/*
 * Loads the settings asset once for the application, and falls back to the default values if that
 * fails.
 */
#include "sdk/GameSetting.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Application.h"

GameSetting& GameSetting::Instance() {
    struct Loaded {
        GameSetting setting =
            Engine::App().GetResources().LoadSettings<GameSetting>("GameSetting").value_or(GameSetting{});
    };
    return Engine::App().Singleton<Loaded>().setting;
}
