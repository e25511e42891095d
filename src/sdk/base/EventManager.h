#pragma once

#include "sdk/base/GlobalObject.h"

#include <boost/describe/enum.hpp>

#include <any>
#include <map>

namespace ZovSDK {

BOOST_DEFINE_ENUM_CLASS(ClientEventType, HiddenIcon, OpenIcon, OpenSettingPanel, OpenRewardVideo, OpenInters,
                        OpenBigNative, OpenBanner, HiddenBanner, SelectNoVideo, SelectVideo, HidenBigNative,
                        ShowPagePanel, ShowNativeLucency, HideNativeLucency, QRcode, CustomDialog)

using ClientEventParams = std::vector<std::any>;

/// Hears client events. It must unregister before it is destroyed during play.
class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;

    virtual void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) = 0;
};

/// The bus over which the SDK talks to its panels.
class EventManager : public GlobalObject<EventManager> {
public:
    void RegisterClientEventListener(ClientEventType type, IClientEventListener& listener);
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener& listener);
    /// The youngest listener hears it first. One that is unregistered meanwhile does not hear it.
    void DispatchClientEvent(ClientEventType type, const ClientEventParams& param = {});

private:
    bool IsRegistered(ClientEventType type, const IClientEventListener* listener);

    std::map<ClientEventType, std::vector<IClientEventListener*>> m_Listeners;
};

} // namespace ZovSDK
