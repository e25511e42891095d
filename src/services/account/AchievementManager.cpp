/*
 * Maps achievement names to the platform's ids and reports completions to its service.
 * Initialization has to fill the map first, since ReportProgress skips a key that it does not find
 * there. An entry's COMPLETE flag is set when the service answers, and it blocks later reports of
 * that achievement.
 */
#include "services/account/AchievementManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Achievements.h"
#include "engine/platform/Platform.h"

namespace Yarrow8 {
namespace {

constexpr double kComplete = 100;

Achievements& Service() {
    return App().GetPlatform().GetAchievements();
}

} // namespace

std::vector<std::string> AchievementManager::Keys() {
    std::vector<std::string> keys;
    for (const auto& member : kEnumMembers<kACHIEVEMENT>)
        keys.emplace_back(member.first);
    return keys;
}

void AchievementManager::Initialization(const std::vector<std::string>& keys,
                                        const std::vector<std::string>& achievementIds) {
    if (keys.empty() || achievementIds.empty()) {
        Log::Warning("[ AchievementManager::Initialization ] params is null");
        return;
    }
    if (keys.size() != achievementIds.size()) {
        Log::Warning("[ AchievementManager::Initialization ] not same params length");
        return;
    }
    // A key that is already in the map gets a fresh entry, with no progress and not complete.
    for (std::size_t i = 0; i < keys.size(); ++i)
        m_DicOfAchievementID[keys[i]] = std::make_shared<BasedAchieveData>(achievementIds[i]);
}

void AchievementManager::ReportProgress(kACHIEVEMENT key, const Action& /*callback*/) {
    const auto found = m_DicOfAchievementID.find(EnumName(key));
    if (!Service().IsSignedIn() || found == m_DicOfAchievementID.end() || found->second->COMPLETE)
        return;
    // The callback holds its own share of the entry, so the entry outlives its removal from the
    // map while an answer is due.
    Service().ReportProgress(found->second->ACHIEVEMENT_ID, kComplete, [entry = found->second](bool /*success*/) {
        entry->PROGRESS = kComplete;
        entry->COMPLETE = true;
    });
}

void AchievementManager::ShowAchievementUI() {
    Achievements& service = Service();
    if (service.IsSignedIn()) {
        service.Show();
        return;
    }
    // The capture refers to the platform's object and not to the local name, so the callback may
    // run after this method has returned.
    service.SignIn([&service](bool success) {
        if (success)
            service.Show();
    });
}

} // namespace Yarrow8
