#pragma once

#include "sdk/base/SingletonBehaviour.h"

namespace ZovSDK {

/// The SDK's toast, which says that no video is ready.
class ToastMgr : public SingletonBehaviour<ToastMgr> {
public:
    /// Shows the panel in the next frame. The text is the template's, whatever is asked for.
    void Show(std::string_view mess, const Engine::Action& callBack = {});

private:
    Engine::OptionalHandle<Engine::SceneObject> m_Panel;

    DESCRIBE_COMPONENT(ToastMgr, Engine::Component, m_Panel)
};

/// Lets an animation switch its own object off.
class HidePanel : public Engine::Component {
public:
    void DeActive() { Object().SetActive(false); }

private:
    DESCRIBE_COMPONENT(HidePanel, Engine::Component, DeActive)
};

} // namespace ZovSDK
