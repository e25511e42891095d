/*
 * Opens on the CustomDialog event, keeps the callback that came with it and passes the player's
 * choice to it as true or false.
 */
#include "sdk/panels/ZovCustomDialog.h"

#include "engine/scene/SceneObject.h"

namespace ZovSDK {

void ZovCustomDialog::OnCreate() {
    // The listener stays registered while the object is switched off, because otherwise no event
    // could open the dialog again.
    EventManager::Instance().RegisterClientEventListener(ClientEventType::CustomDialog, *this);
    Object().SetActive(false);
}

void ZovCustomDialog::OnDestroy() {
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::CustomDialog, *this);
}

void ZovCustomDialog::OnClientEventHandler(ClientEventType type, const ClientEventParams& param) {
    if (type != ClientEventType::CustomDialog)
        return;
    Object().SetActive(true);
    if (param.empty())
        return;
    // The cast matches the exact type only. A bare lambda stored in the parameter does not count
    // as a std::function<void(bool)>, and the dialog then opens without a callback.
    const auto* callback = param.size() > 1 ? std::any_cast<decltype(m_Action)>(&param[1]) : nullptr;
    m_Action = callback ? *callback : nullptr;
}

void ZovCustomDialog::onConfirm() {
    Object().SetActive(false);
    Engine::Invoke(m_Action, true);
}

void ZovCustomDialog::onAgree() {
    Engine::Invoke(m_Action, true);
    Object().SetActive(false);
}

void ZovCustomDialog::onCancel() {
    Engine::Invoke(m_Action, false);
    Object().SetActive(false);
}

} // namespace ZovSDK
