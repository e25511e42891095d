#pragma once

#include "framework/core/Singletons.h"
#include "services/ServiceTask.h"
#include "services/analytics/EventParams.h"

namespace Yarrow8 {

/// The front of the cloud account and its analytics. Only the player's id is real; nothing is sent.
class FirebaseManager : public SingletonSceneObject<FirebaseManager> {
public:
    using ResultCallback = std::function<void(bool)>;
    using OnConnectedDB = std::function<void(bool)>;
    using OnChangedPushToken = std::function<void(const std::string&)>;

    void DisposeObject() override {}

    /// The player's id throughout the game.
    std::string GetUUID() const;

    void SetPushable(bool /*isActive*/) {}
    void SetAnalyticsConsent(bool /*isConsent*/) {}
    void Event(const std::string& /*eventName*/, const EventParams& /*param*/) {}
    /// No token ever comes.
    void SetOnChangedPushToken(OnChangedPushToken callback) { m_ChangedPushToken = std::move(callback); }

    /// Who hears that the service is being waited for.
    void SetOnConnectedDB(OnConnectedDB callback) { m_ConnectedDB = std::move(callback); }
    void ExecuteConnectedDBCallback(bool connected) const { Invoke(m_ConnectedDB, connected); }
    /// The callback waits for the service to start, which it never does.
    void CheckAndFixDependenciesAsync(ResultCallback callback) { m_ActionOfInitFirebase = std::move(callback); }

    // The account. Of the ways to sign in only the platform's ever answers, and never with true.

    void ReloadUser(const ResultCallback& callback) { Invoke(callback, false); }
    void SignInGuest(const ResultCallback& /*callback*/) const { ExecuteConnectedDBCallback(true); }
    void SignInWithTwitter(const ResultCallback& /*callback*/) const { ExecuteConnectedDBCallback(true); }
    void SignInWithFacebook(const ResultCallback& callback) const;
    void SignInWithGoogle(const ResultCallback& callback);
    void SignInWithApple(const ResultCallback& /*callback*/) {}
    void SignOut() {}

    static std::string GetErrorMessage(const ServiceTask& task);

private:
    Routine AwaitPlatformToken(ResultCallback callback);
    void FailSignIn(const ResultCallback& callback) const;

    OnConnectedDB m_ConnectedDB;
    OnChangedPushToken m_ChangedPushToken;
    ResultCallback m_ActionOfInitFirebase;
};

} // namespace Yarrow8
