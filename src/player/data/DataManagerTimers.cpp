// Attendance, the daily reward and the quest's countdown.

#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/IAPManager.h"
#include "player/TableManager.h"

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
    const int remain = UtilManager::GetDifferentDays(m_GameData.DAILY_REWARD.EDDT, now);
    if (!receipts.empty())
        return UtilManager::IsDifferentDay(std::ranges::max(receipts, {}, &IAPData::DT).DT, now) ? remain : 0;
    // Receipts do not outlast a sign-in; the stored term does. It ends a day more than its length after the day of
    // purchase, so more days than that are left only on that day, when it has not begun.
    if (m_GameData.DAILY_REWARD.PID != pid)
        return 0;
    const std::optional<SHOP_DATA> row = TableManager::Instance().GetPidShopData(std::to_string(pid));
    return !row || remain <= row->UNTIL_DAYS ? remain : 0;
}

std::optional<float> DataManager::TryGetQuestRemainTime() const {
    if (m_GameData.QUEST.EDDT == 0)
        return std::nullopt;
    return static_cast<float>(std::trunc(UtilManager::GetRemainTime(GameTime::Now(), m_GameData.QUEST.EDDT)));
}
