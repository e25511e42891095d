#pragma once

#include "engine/base/Log.h"
#include "engine/base/Names.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"

namespace ZovSDK {

/// The base of a component that a scene is expected to hold exactly once. It goes with its scene.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T& Instance() {
        Engine::Handle<T>& instance = Engine::App().Singleton<Slot>().instance;
        Engine::Scene& scene = Engine::App().GetScene();
        if (!instance)
            instance = scene.FindComponent<T>();
        if (!instance) {
            const std::string name = Engine::FullTypeName(typeid(T));
            Engine::Log::Error("{}is nothing", name);
            instance = &scene.CreateObject(name).template AddComponent<T>();
        }
        return *instance;
    }

protected:
    void OnCreate() override {
        if (&Instance() != this)
            Remove();
    }

private:
    struct Slot {
        Engine::Handle<T> instance;
    };
};

} // namespace ZovSDK
