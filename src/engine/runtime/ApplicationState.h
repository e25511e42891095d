#pragma once

#include "engine/assets/BundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebClient.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/text/FontLibrary.h"
#include "engine/widgets/PointerRouter.h"

#include <random>

namespace Engine {

/// All that one run owns, each member before those that use it.
struct Application::State {
    State(Platform& platform, GameDefinition game, std::unique_ptr<Resources> resources,
          std::unique_ptr<KeyValueStore> store);

    Platform& platform;
    GameDefinition game;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<KeyValueStore> store;
    WebClient web;
    BundleCache bundleCache;
    TemplateLibrary templates;
    FontLibrary fonts;
    std::mt19937_64 random;

    InputState input;
    PointerRouter pointer;
    Handle<Camera> camera;
    DrawList drawList;
    std::vector<Action> posted;

    std::vector<void*> singletonsBySlot;
    std::vector<std::shared_ptr<void>> singletonsByAge;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();

    double startedAt;
    std::int64_t frame = 0;
    float timeScale = 1;
    /// Fixed when the frame begins, so that a new time scale counts from the next one.
    float delta = 0;
    bool focused = true;
    bool running = true;
};

} // namespace Engine
