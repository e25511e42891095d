#pragma once

#include "engine/runtime/Application.h"

#include <memory>
#include <vector>

namespace ZovSDK {

/// What every SDK-wide object answers to.
class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;

    virtual void Active() = 0;
    virtual void Release() = 0;
};

/// Owns every global object that this run has made, released ones included.
class GlobalObjectManager {
public:
    static void Retain(std::unique_ptr<IGlobalObject> object) {
        Engine::App().Singleton<GlobalObjectManager>().m_GlobalObjects.push_back(std::move(object));
    }

private:
    std::vector<std::unique_ptr<IGlobalObject>> m_GlobalObjects;
};

/// The base of a plain SDK-wide object, made on first use.
template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        T*& instance = Remembered();
        if (!instance) {
            auto object = std::make_unique<T>();
            instance = object.get();
            instance->Init();
            GlobalObjectManager::Retain(std::move(object));
        }
        return *instance;
    }

    void Active() override {}
    /// Forgets the instance, so that the next use makes another.
    void Release() override { Remembered() = nullptr; }
    virtual void Init() {}

private:
    struct Slot {
        T* instance = nullptr;
    };

    static T*& Remembered() { return Engine::App().Singleton<Slot>().instance; }
};

} // namespace ZovSDK
