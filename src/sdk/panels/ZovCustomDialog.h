#pragma once

#include "engine/scene/Component.h"
#include "sdk/base/EventManager.h"

namespace ZovSDK {

/// The SDK's yes-or-no dialog, opened by the CustomDialog event. Its texts are those of its template.
class ZovCustomDialog : public Engine::Component, public IClientEventListener {
public:
    /// The event's first parameter. The second is the callback, a std::function<void(bool)>.
    struct ZovCutomDialogData {
        std::string title;
        std::string message;
        std::string canceltxt;
        std::string confirmtxt;
        std::string agreetxt;
    };

    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

    /// This one hides before it answers, so its callback may open the dialog again. The other two answer first.
    void onConfirm();
    void onAgree();
    void onCancel();

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::function<void(bool)> m_Action;

    DESCRIBE_COMPONENT(ZovCustomDialog, Engine::Component, onConfirm, onAgree, onCancel)
};

} // namespace ZovSDK
