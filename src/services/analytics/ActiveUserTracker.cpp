/*
 * Checks on each tick whether the last recorded activity is at least a minute old, and if so
 * starts a report. The report runs as a coroutine that waits for its reply, and m_IsNetworkConnect
 * blocks further reports from CheckActiveTime until then. ACTIVE_DT moves only on a reply without
 * error, so a failed report is due again at the next check.
 */
#include "services/analytics/ActiveUserTracker.h"

#include "framework/core/GameManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "services/account/FirebaseManager.h"

namespace {

constexpr std::int64_t kReportIntervalMilliseconds = 60'000;

/// A call to the game's server. Whatever carries it there would fill in the reply.
struct ServerCall {
    std::string function;
    std::map<std::string, std::string> values;
    std::optional<std::string> reply{};
    bool isError = false;
};

// Both parameters are values, so they live in the coroutine across its waits. The reply is looked
// for once a frame.
Routine AwaitReply(ServerCall call, ActiveUserTracker::ReplyCallback callback) {
    while (!call.reply)
        co_await NextFrame{};
    Invoke(callback, *call.reply, call.isError);
}

} // namespace

void ActiveUserTracker::Update() {
    if (m_Tick.Advance())
        CheckActiveTime();
}

void ActiveUserTracker::CheckActiveTime() {
    DataManager& data = DataManager::Instance();
    if (m_IsNetworkConnect || !data.ServerData().ACTIVE_USER_TACKING || !data.HasUserData())
        return;
    // The tick is multiplied before the cast, which keeps its fraction: 2.5 adds 2500 to the
    // server's time.
    const std::int64_t now =
        NetworkManager::Instance().ServerTime() + static_cast<std::int64_t>(GameManager::Instance().GetTick() * 1000);
    // The bound is inclusive: with ACTIVE_DT at 1,000,000, a report is due from 1,060,000 on.
    if (now - kReportIntervalMilliseconds >= data.GetGameData().ACTIVE_DT)
        ReqUpdateUserData(now);
}

void ActiveUserTracker::ReqUpdateUserData(std::int64_t dt) {
    // Set before the request starts, so that the reply, which clears it, cannot come first and
    // leave it set.
    m_IsNetworkConnect = true;
    RequestFunction("UpdateActiveTime",
                    {{"UUID", FirebaseManager::Instance().GetUUID()}, {"PACKET", std::to_string(dt)}},
                    Guarded([this, dt](const std::string& /*reply*/, bool isError) {
                        m_IsNetworkConnect = false;
                        if (!isError)
                            DataManager::Instance().UserData().ACTIVE_DT = dt;
                    }));
}

void ActiveUserTracker::RequestFunction(std::string function, std::map<std::string, std::string> dic,
                                        ReplyCallback callback) {
    StartRoutine(AwaitReply({std::move(function), std::move(dic)}, std::move(callback)));
}
