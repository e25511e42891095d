#pragma once

#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"

namespace ZovSDK {

/// This run's one T, on an object of that name that survives scene loads. It is made whenever there is none.
template <class T>
T& KeptComponent(std::string_view objectName) {
    auto& instance = Engine::App().Singleton<Engine::Handle<T>>();
    if (!instance) {
        Engine::SceneObject& object = Engine::App().GetScene().CreateObject(std::string(objectName));
        object.KeepAcrossScenes();
        instance = &object.AddComponent<T>();
    }
    return *instance;
}

} // namespace ZovSDK
