#pragma once

#include "framework/core/Singletons.h"

#include <map>

BOOST_DEFINE_ENUM_CLASS(kACHIEVEMENT, EntryEpisode6, EntryEpisode11, EntryEpisode16, EntryEpisode21, UseTicket,
                        FinishedCritical1, FinishedCritical2, FinishedCritical3, BuySpecialDistractor, BuyClothes,
                        BuyAllClothes, GetHallwayReward, AllDiaryCollection, FinishedNormalEnding, FinishedZAEnding,
                        FinishedZCEnding, FinishedZEEnding, FinishedZFEnding, FinishedZGEnding, FailurSelector,
                        CompleteSelector)

namespace Yarrow8 {

/// One achievement, as the platform knows it.
struct BasedAchieveData {
    std::string ACHIEVEMENT_ID;
    double PROGRESS = 0; ///< In percent.
    bool COMPLETE = false;
};

/// Reports achievements to the platform's service, where there is one and the player is signed in to it.
class AchievementManager : public SingletonObject<AchievementManager> {
public:
    /// The names of kACHIEVEMENT, in order.
    static std::vector<std::string> Keys();

    /// Pairs each key with the platform's id at the same place.
    void Initialization(const std::vector<std::string>& keys, const std::vector<std::string>& achievementIds);
    /// Reports it as complete, once. The callback is never called.
    void ReportProgress(kACHIEVEMENT key, const Action& callback = {});
    /// Signs in first, if need be.
    void ShowAchievementUI();

private:
    /// Shared, because the platform may answer after the run has ended.
    std::map<std::string, std::shared_ptr<BasedAchieveData>> m_DicOfAchievementID;
};

} // namespace Yarrow8
