/*
 * Keeps the callbacks of requests to iOS and runs them when an answer is delivered. The Req
 * methods that take a callback only store it; the Res and Receive methods are the way back in.
 * Tracking callbacks are used up by their first answer, while those for sign-in and sharing stay
 * until another request replaces them.
 */
#pragma once

#include "engine/base/Format.h"
#include "framework/core/Singletons.h"

namespace Engine {
// A declaration is enough, as the class is used only through a pointer here.
class Picture;
}

/// The front of iOS's tracking consent, sign-in and sharing. No request leaves it; the answers have their way back.
class iOSManager : public SingletonSceneObject<iOSManager> { // NOLINT(readability-identifier-naming)
public:
    using TokenCallback = std::function<void(const std::string&)>;

    // The one state that PrivacyManager counts as consent to personalised ads.
    static constexpr int kTrackingAuthorized = 3;

    using Y8Object::Initialization;
    /// Would ask for the state of the tracking consent.
    void Initialization(const std::function<void(int)>& /*callback*/) {}
    void DisposeObject() override {}

    void AppTrackingSetting(const std::function<void(int)>& /*resultCallback*/) {}
    bool IsAdvertisingTrackingEnabled() const { return true; }
    void ReceiveAppTracking(std::string_view state) {
        // The member is emptied before the callback runs, so a second answer does not reach it
        // again. Text that is no number leaves it waiting.
        if (const std::optional<int> number = ParseInt(state))
            Invoke(std::exchange(m_AppTrackingCallback, {}), *number);
    }
    void CanAppTracking(std::string_view /*state*/) { Invoke(std::exchange(m_AppTrackingFirstCallback, {})); }

    void ReqSignInWithGoogle(TokenCallback callback) { m_SignInCallback = std::move(callback); }
    // Shares its slot with the Google sign-in, so the later request wins, and whichever service
    // answers reaches that callback.
    void ReqSignInWithApple(TokenCallback callback) { m_SignInCallback = std::move(callback); }
    void ReqSignOutWithGoogle() {}
    void ResSignInWithGoogle(const std::string& token) const { Invoke(m_SignInCallback, token); }
    void ResSignInWithFacebook(const std::string& token) const { Invoke(m_SignInCallback, token); }
    bool CheckAppleLoginAvailable() const { return false; }
    std::string GetNonce() const { return ""; }
    std::string GetAuthorizationCode() const { return ""; }

    bool IsInstalled(std::string_view /*packageName*/) const { return false; }
    void ReqShareWithFacebook(std::function<void(bool)> resultCallback, std::string_view /*message*/,
                              std::string_view /*hashTag*/, const Picture* /*texture*/) {
        m_ResultCallback = std::move(resultCallback);
    }
    // An empty error text means success, so "" passes true and any other text false.
    void ReceiveResult(std::string_view error) const { Invoke(m_ResultCallback, error.empty()); }

private:
    TokenCallback m_SignInCallback;
    std::function<void(bool)> m_ResultCallback;
    std::function<void(int)> m_AppTrackingCallback;
    Action m_AppTrackingFirstCallback;
};
