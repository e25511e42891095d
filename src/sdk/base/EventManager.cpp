/*
 * Keeps one list of listener pointers per event type, oldest first, and calls them back youngest
 * first. Registration turns away a duplicate with a warning.
 */
#include "sdk/base/EventManager.h"

#include "engine/base/Log.h"
#include "engine/base/Names.h"

#include <algorithm>

namespace ZovSDK {

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener& listener) {
    if (IsRegistered(type, &listener)) {
        Engine::Log::Warning("The listener({0}) has been registered for Client Event({1}).",
                             Engine::FullTypeName(typeid(listener)), Engine::EnumName(type));
        return;
    }
    m_Listeners[type].push_back(&listener);
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener& listener) {
    std::erase(m_Listeners[type], &listener);
}

void EventManager::DispatchClientEvent(ClientEventType type, const ClientEventParams& param) {
    // A handler may register or unregister while the event is out, which changes the stored list,
    // so the loop walks a copy. Listeners A, B, C are called as C, B, A.
    const std::vector youngestFirst(m_Listeners[type].rbegin(), m_Listeners[type].rend());
    for (IClientEventListener* listener : youngestFirst) {
        // The copy can still hold a listener that an earlier handler unregistered and destroyed,
        // so the pointer is only compared until the live list confirms it.
        if (IsRegistered(type, listener))
            listener->OnClientEventHandler(type, param);
    }
}

bool EventManager::IsRegistered(ClientEventType type, const IClientEventListener* listener) {
    return std::ranges::count(m_Listeners[type], listener) > 0;
}

} // namespace ZovSDK
