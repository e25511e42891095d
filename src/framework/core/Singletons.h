#pragma once

// Every singleton belongs to the running application and dies with it. So a destructor must not ask for one.

#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "framework/core/Y8Object.h"

namespace Yarrow8 {

/// The base of a plain manager, made on first use.
template <class T>
class SingletonObject {
public:
    static T& Instance() { return App().Singleton<T>(); }

    SingletonObject(const SingletonObject&) = delete;
    SingletonObject& operator=(const SingletonObject&) = delete;

protected:
    SingletonObject() = default;
    ~SingletonObject() = default;
};

/// The base of a manager that is a component, and so has frames and routines. Do not keep the reference: after
/// DisposeObject the next use makes a fresh one.
template <class T>
class SingletonSceneObject : public Y8Object {
public:
    static T& Instance() {
        Handle<T>& instance = App().Singleton<Slot>().instance;
        if (!instance)
            instance = &FindOrCreate();
        return *instance;
    }

    void DisposeObject() override { Object().DestroyNow(); }

private:
    struct Slot {
        Handle<T> instance;
    };

    static T& FindOrCreate() {
        const Scene& scene = App().GetScene();
        if (T* live = scene.FindComponent<T>())
            return *live;
        SceneObject& object = scene.CreateObject(FullTypeName(typeid(T)));
        object.KeepAcrossScenes();
        return object.AddComponent<T>();
    }
};

} // namespace Yarrow8

namespace Quillmoth {

template <class T>
using NewSingletonSceneObject = Yarrow8::SingletonSceneObject<T>;

} // namespace Quillmoth
