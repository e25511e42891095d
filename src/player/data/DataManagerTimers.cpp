// Attendance, the daily reward and the quest's countdown.

#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/IAPManager.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsDueAgain(std::int64_t lastClaim) {
    return lastClaim == 0 || UtilManager::GetDifferentDays(GameTime::Now(), lastClaim) > 0;
}

} // namespace

bool DataManager::IsNewAttendance() const {
    return IsDueAgain(m_GameData.ATTENDANCE_DT);
}

bool DataManager::IsAvailableTodayDailyReward() const {
    return IsDueAgain(m_GameData.DAILY_REWARD.OBTAIN_DT);
}

int DataManager::GetRemainDailyRewardDays(int pid) const {
    const std::int64_t now = GameTime::Now();
    const std::vector<IAPData> receipts = IAPManager::Instance().GetReceipts(std::to_string(pid));
    // Receipts do not outlast a sign-in; the stored term does.
    const bool hasBegun = receipts.empty()
                              ? m_GameData.DAILY_REWARD.PID == pid
                              : UtilManager::IsDifferentDay(std::ranges::max(receipts, {}, &IAPData::DT).DT, now);
    return hasBegun ? UtilManager::GetDifferentDays(m_GameData.DAILY_REWARD.EDDT, now) : 0;
}

std::optional<float> DataManager::TryGetQuestRemainTime() const {
    if (m_GameData.QUEST.EDDT == 0)
        return std::nullopt;
    return static_cast<float>(std::trunc(UtilManager::GetRemainTime(GameTime::Now(), m_GameData.QUEST.EDDT)));
}
