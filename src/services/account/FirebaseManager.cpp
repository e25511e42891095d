/*
 * Carries sign-in attempts through to their failure and tells the connection callback about the
 * wait: true when it begins, false when it ends. The platform's sign-in leads either straight to
 * FailSignIn or first through a coroutine that waits for the timeout.
 */
#include "services/account/FirebaseManager.h"

#include "engine/platform/Achievements.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "services/account/Y8Facebook.h"

namespace Yarrow8 {
namespace {

constexpr float kTokenTimeoutSeconds = 10;

} // namespace

std::string FirebaseManager::GetUUID() const {
    return App().GetPlatform().GetDevice().UniqueId();
}

void FirebaseManager::SignInWithFacebook(const ResultCallback& /*callback*/) const {
    ExecuteConnectedDBCallback(true);
    Y8Facebook::Instance().Authenticate({});
}

void FirebaseManager::SignInWithGoogle(const ResultCallback& callback) {
    ExecuteConnectedDBCallback(true);
    // The lambda uses this object and may be called after the method has returned, hence Guarded.
    App().GetPlatform().GetAchievements().SignIn(Guarded([this, callback](bool success) {
        if (success)
            StartRoutine(AwaitPlatformToken(callback));
        else
            FailSignIn(callback);
    }));
}

// The callback is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first wait.
Routine FirebaseManager::AwaitPlatformToken(ResultCallback callback) {
    co_await NextFrame{};
    ExecuteConnectedDBCallback(true);
    co_await Seconds{kTokenTimeoutSeconds};
    FailSignIn(callback);
}

// The connection callback hears false before the caller does, so the wait is already over when the
// caller handles the failure.
void FirebaseManager::FailSignIn(const ResultCallback& callback) const {
    ExecuteConnectedDBCallback(false);
    Invoke(callback, false);
}

std::string FirebaseManager::GetErrorMessage(const ServiceTask& task) {
    return task.state == ServiceTask::State::Completed ? "" : task.message;
}

} // namespace Yarrow8
