#pragma once

#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"

namespace ZovSDK {

/// The base of a component that a scene brings along and that then stays for the whole run. Later ones are dropped.
template <class T>
class FirstOfItsKind : public Engine::Component {
public:
    /// Empty until a scene has brought one.
    static Engine::Handle<T> Instance() { return Remembered(); }

protected:
    /// Makes this the instance and keeps its object across scene loads. False when there already is one.
    bool BecomeInstance() {
        if (Remembered())
            return false;
        Remembered() = static_cast<T*>(this);
        Object().SetParent(nullptr);
        Object().KeepAcrossScenes();
        return true;
    }

private:
    static Engine::Handle<T>& Remembered() { return Engine::App().Singleton<Engine::Handle<T>>(); }
};

} // namespace ZovSDK
