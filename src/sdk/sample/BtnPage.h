#pragma once

#include "engine/scene/Component.h"
#include "sdk/base/EventManager.h"

namespace ZovSDK {

/// One tab of the sample scene. The tabs hear of each other over the client-event bus.
class BtnPage : public Engine::Component, public IClientEventListener {
public:
    void OnClickBtn();
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_Index = 0;
    /// Active while this tab is the chosen one.
    Engine::Handle<Engine::SceneObject> m_ObjSelected;

    DESCRIBE_COMPONENT(BtnPage, Engine::Component, m_Index, m_ObjSelected, OnClickBtn)
};

} // namespace ZovSDK
