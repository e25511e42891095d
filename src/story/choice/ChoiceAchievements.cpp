/*
 * Turns the player's answers and purchases in the choice menu into achievement progress. Answers
 * feed two stored counters, one for best answers and one for lesser ones, and the first answer of
 * a new run clears the opposite counter. Purchases are reported directly, without a counter.
 */
#include "story/choice/ChoiceAchievements.h"

#include "framework/storage/PreferenceManager.h"
#include "services/account/AchievementManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kStreakToReport = 3;

// Reports at exactly three, so a run of five reports once. Clearing the other counter at length 1
// is enough, because it cannot grow while this run lasts.
void Extend(kLOCAL_DATA streak, kLOCAL_DATA broken, kACHIEVEMENT achievement) {
    const int length = PreferenceManager::Increment(streak);
    if (length == 1)
        PreferenceManager::SaveInt(broken, 0);
    if (length == kStreakToReport)
        AchievementManager::Instance().ReportProgress(achievement);
}

} // namespace

// Answers without a target, with no gain, or with the paid value of 20 neither extend nor break a
// run. Of the rest, 15 is best and 1 to 14 are lesser.
void CountAnswerStreak(const SELECT_DATA& picked) {
    if (picked.TARGET == 0 || picked.VALUE < 1 || picked.VALUE > kBestAnswerValue)
        return;
    if (picked.VALUE == kBestAnswerValue)
        Extend(kLOCAL_DATA::SuccessDistractor, kLOCAL_DATA::FailurDistractor, kACHIEVEMENT::CompleteSelector);
    else
        Extend(kLOCAL_DATA::FailurDistractor, kLOCAL_DATA::SuccessDistractor, kACHIEVEMENT::FailurSelector);
}

void ReportBoughtOption(const SELECT_DATA& bought) {
    AchievementManager& achievements = AchievementManager::Instance();
    if (bought.TARGET != 0) {
        achievements.ReportProgress(kACHIEVEMENT::BuySpecialDistractor);
        return;
    }
    const StoryManager& story = StoryManager::Instance();
    const DIRECTION_SEQ_DATA* episode = story.GetCurrentDirectionSeqData();
    if (!episode || story.GetCurrentType() != kEPISODE_TYPE::Episode)
        return;
    switch (episode->EPISODE_NO) {
    case 6: achievements.ReportProgress(kACHIEVEMENT::EntryEpisode6); break;
    case 11: achievements.ReportProgress(kACHIEVEMENT::EntryEpisode11); break;
    case 16: achievements.ReportProgress(kACHIEVEMENT::EntryEpisode16); break;
    case 21: achievements.ReportProgress(kACHIEVEMENT::EntryEpisode21); break;
    default: break;
    }
}
