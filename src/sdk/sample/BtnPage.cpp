/*
 * Marks the chosen tab: a click sends the tab's index to all listeners, and each tab switches its
 * marker on or off by comparing.
 */
#include "sdk/sample/BtnPage.h"

#include "engine/scene/SceneObject.h"

namespace ZovSDK {

void BtnPage::OnCreate() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ShowPagePanel, *this);
}

void BtnPage::OnDestroy() {
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ShowPagePanel, *this);
}

void BtnPage::OnClickBtn() {
    EventManager::Instance().DispatchClientEvent(ClientEventType::ShowPagePanel, {m_Index});
}

void BtnPage::OnClientEventHandler(ClientEventType type, const ClientEventParams& param) {
    if (type != ClientEventType::ShowPagePanel || param.empty())
        return;
    // With tabs 0, 1 and 2, a click on 1 sends 1, and the other two switch their markers off. A
    // parameter that is not exactly an int changes nothing.
    if (const int* index = std::any_cast<int>(&param.front()))
        m_ObjSelected->SetActive(*index == m_Index);
}

} // namespace ZovSDK
