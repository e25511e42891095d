#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A callback without arguments; it may be empty.
using Action = std::function<void()>;

/// Calls a stored callback, if there is one. It takes a copy, so the callback may replace or clear its own slot.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) { // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Keeps a listener on an event for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> token) : m_Token(std::move(token)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { m_Token.reset(); }

private:
    std::shared_ptr<void> m_Token;
};

/// A callback with many listeners, called in the order they subscribed. A listener added during a dispatch waits for
/// the next one; a listener removed during it is not called. The event itself may be destroyed by a listener.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) {
        std::erase_if(m_Listeners, [](const auto& entry) { return entry.expired(); });
        auto token = std::make_shared<Listener>(std::move(listener));
        m_Listeners.push_back(token);
        return Subscription(std::move(token));
    }

    void Raise(Args... args) const {
        const auto snapshot = m_Listeners;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock())
                (*listener)(args...);
        }
    }

    void Clear() { m_Listeners.clear(); }

private:
    std::vector<std::weak_ptr<Listener>> m_Listeners;
};

} // namespace Engine
