// The game clock: the time at start-up plus the game tick.

#include "framework/core/GameManager.h"
#include "framework/util/ExtensionManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"

std::int64_t GameTime::Now() {
    // The value comes from NetworkManager's clock, so it follows the stored server time and tick,
    // not the device clock at the moment of the call.
    return NetworkManager::Instance().GetCurrentUTCTime();
}

// Restarts the clock. The local server data has to be set before DT is read, and the tick is
// cleared with it, because GetCurrentLocalTime adds the tick to this base. The success callback
// runs before the method returns.
void NetworkManager::ReqGetServerDataLocal(const Action& /*errorCallback*/, const Action& successCallback) {
    DataManager::Instance().SetServerDataLocal();
    m_ServerTime = DataManager::Instance().ServerData().DT;
    GameManager::Instance().ClearTick();
    Invoke(successCallback);
}

DateTime NetworkManager::GetCurrentLocalTime() const {
    // The tick counts as seconds: a base of 12:00:00 and a tick of 90 give 12:01:30.
    return UtilManager::ParseToLocalTime(m_ServerTime).AddSeconds(GameManager::Instance().GetTick());
}

std::int64_t NetworkManager::GetCurrentUTCTime() const {
    return ExtensionManager::ParseToEpoch(GetCurrentLocalTime());
}

std::int64_t NetworkManager::GetCurrentUTCTime(std::int64_t utcMilliseconds) {
    return ExtensionManager::ParseToEpoch(UtilManager::ParseToLocalTime(utcMilliseconds));
}

std::string NetworkManager::GetTodayPath() const {
    // The epoch value is parsed back to local time, so the date in the path is the local one.
    const DateTime now = UtilManager::ParseToLocalTime(GetCurrentUTCTime());
    return Format("{0}-{1}-{2}", now.Year(), now.Month(), now.Day());
}

std::string NetworkManager::GetCurrentTimePath() const {
    const DateTime now = UtilManager::ParseToLocalTime(GetCurrentUTCTime());
    return Format("{0} {1}:{2}:{3}", GetTodayPath(), now.Hour(), now.Minute(), now.Second());
}
