/*
 * Answers sign-in requests at once with false or an empty token, and keeps app events in a paced
 * queue. Both forms of LogAppEvent end in the one that takes a text, which fills the queue, and
 * Update moves the queue on by the time of each frame. DisposeObject empties it.
 */
#pragma once

#include "engine/runtime/Time.h"
#include "framework/core/Singletons.h"
#include "services/analytics/EventParams.h"
#include "services/analytics/PacedQueue.h"

namespace Quillmoth {

/// An event for the social network that waits for its turn.
struct FacebookLogData {
    std::string NAME;
    float VALUE = 0;
    EventParams PARAMS;
};

/// The studio's second front of the social network, which paces its events. It sends nothing.
class FacebookManager : public NewSingletonSceneObject<FacebookManager> {
public:
    static constexpr float kLOG_INTERVAL_SEC = 1.2F;

    using Y8Object::Initialization;
    // This overload would hide the inherited ones of the same name, which the using declaration
    // above keeps callable.
    void Initialization(std::string appId) { m_AppID = std::move(appId); }
    void DisposeObject() override {
        m_QueueOfLog.Clear();
        SingletonSceneObject::DisposeObject();
    }

    bool IsInitialized() const { return false; }
    // The callback runs inside the call, here and in the next two methods, so the caller's state
    // must be ready for the answer before it asks.
    void Initialize(const std::function<void(bool)>& callback) { Invoke(callback, false); }
    void CheckAuthenticate(const std::function<void(bool)>& callback) { Invoke(callback, false); }
    void Authenticate(const std::function<void(const std::string&)>& tokenCallback) { Invoke(tokenCallback, ""); }
    bool HasToken() const { return false; }
    std::string GetToken() const { return ""; }
    void SignOut() {}
    void OpenURL() {}

    // The last argument has no effect here: an event marked as immediate joins the queue like the
    // others.
    void LogAppEvent(std::string name, float value, EventParams params, bool /*isImmediate*/) {
        m_QueueOfLog.Push({std::move(name), value, std::move(params)});
    }
    // Logs an enumerator under its own name. The inner call passes a text, which is no described
    // enum, so it picks the overload above and does not recurse.
    void LogAppEvent(DescribedEnum auto name, float value, EventParams params, bool isImmediate) {
        LogAppEvent(EnumName(name), value, std::move(params), isImmediate);
    }
    void LogPurchaseEvent(float /*amount*/, std::string_view /*currency*/ = {}, const EventParams& /*params*/ = {}) {}
    std::size_t QueuedEvents() const { return m_QueueOfLog.Size(); }

private:
    void Update() override { m_QueueOfLog.Advance(Time::Delta()); }

    std::string m_AppID;
    PacedQueue<FacebookLogData> m_QueueOfLog{kLOG_INTERVAL_SEC};
};

} // namespace Quillmoth
