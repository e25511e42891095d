// The parameters that describe the player in nearly every event.

#include "services/analytics/AppEventManager.h"

#include "framework/storage/PreferenceManager.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "player/IAPManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"

#include <algorithm>

namespace {

constexpr std::int64_t kNewUserMilliseconds = 86'400'000;
constexpr int kFirstPuzzlePiece = 9000;
constexpr int kPuzzlePieces = 24;

const DIRECTION_SEQ_DATA* FindEpisode(int index) {
    return EpisodeCatalogue::Instance().GetDirectionSeqData(index);
}

// A player is new while the stored time lies less than one day in the past. With a stamp of
// 1'000'000'000 the answer turns to no at exactly 1'086'400'000. A stored text that yields no
// number counts as not new.
bool IsNewUser() {
    const auto since = ParseInt64(PreferenceManager::LoadString(AppEventManager::kNEW_USER_KEY));
    return since && NetworkManager::Instance().GetCurrentUTCTime() - kNewUserMilliseconds < *since;
}

std::string EpisodeLocation(const StoryStatus& story) {
    const int lastFinished = DataManager::Instance().GetGameData().LAST_EPISODE_INDEX;
    // While nothing is playing, the last finished episode stands in for the current one.
    const DIRECTION_SEQ_DATA* episode = FindEpisode(story.isPlaying ? story.episodeIndex : lastFinished);
    const bool isSideEpisode = episode && episode->EP_TYPE != kEPISODE_TYPE::Prologue && episode->EPISODE_NO == 0;
    // Between episodes, a side episode gives way to the entry one index before it. This step is
    // taken once and its result is not tested again; if the catalogue has no such entry, the
    // location is empty.
    if (isSideEpisode && !story.isPlaying)
        episode = FindEpisode(episode->INDEX - 1);
    return episode ? episode->DIRECTION_FILE : "";
}

// The prepared type is looked at first, so a true ending is reported as such whoever its character
// is. An index the catalogue does not know becomes code 0 and ends at "normal".
const char* EndingType(const StoryStatus& story) {
    if (story.preparedType == kEPISODE_TYPE::TrueEnding)
        return "true";
    const DIRECTION_SEQ_DATA* episode = FindEpisode(story.episodeIndex);
    switch (episode ? episode->CHAR_CODE : 0) {
    case 101: return "zarvel";
    case 102: return "zobrin";
    case 103: return "zedlow";
    case 104: return "zuvett";
    case 105: return "zinnoc";
    default: return "normal";
    }
}

bool HasPaid() {
    // A purchase counts only if its row has a PID other than 0. Empty ids and ids without a row
    // are passed over.
    return std::ranges::any_of(IAPManager::Instance().GetPurchasedID(), [](const std::string& productId) {
        const auto row = productId.empty() ? std::nullopt : TableManager::Instance().GetPidShopData(productId);
        return row && row->GetPID() != 0;
    });
}

// Looks at item codes 9000 to 9023 and counts each at most once, so the result runs from 0 to 24
// however many copies are held.
int PuzzlePiecesHeld() {
    int held = 0;
    for (int piece = 0; piece < kPuzzlePieces; ++piece)
        held += DataManager::Instance().HasItem(kFirstPuzzlePiece + piece, 1) ? 1 : 0;
    return held;
}

int EndingsSeen() {
    return static_cast<int>(std::ranges::count_if(DataManager::Instance().GetGameData().ENDING_LIST, [](int index) {
        const DIRECTION_SEQ_DATA* episode = FindEpisode(index);
        return episode && episode->EP_TYPE == kEPISODE_TYPE::Ending;
    }));
}

const char* TestGroup() {
    switch (DataManager::Instance().GetStoreOpenTestGroup()) {
    case DataManager::kAB_TEST_GROUP::A: return "a group";
    case DataManager::kAB_TEST_GROUP::B: return "b group";
    default: return "none";
    }
}

} // namespace

void AppEventManager::RegistNewUser() {
    // Kept as decimal text because IsNewUser parses it. A second call starts the day again.
    PreferenceManager::SaveString(kNEW_USER_KEY, std::to_string(NetworkManager::Instance().GetCurrentUTCTime()));
}

EventParams AppEventManager::GetDefaultParams() const {
    const DataManager& data = DataManager::Instance();
    if (!data.HasUserData())
        return {};

    // Asked once, so that the location and the ending type below describe the same moment.
    const StoryStatus story = Story();
    EventParams param;
    param.emplace_back("user_type", IsNewUser() ? "new" : "normal");
    param.emplace_back("all_use_gem", data.GetUsedItemCount(Constants::kITEM_RUBY));
    param.emplace_back("episode_location", EpisodeLocation(story));
    if (story.preparedType == kEPISODE_TYPE::Ending || story.preparedType == kEPISODE_TYPE::TrueEnding)
        param.emplace_back("ending_type", EndingType(story));
    param.emplace_back("payment_user", HasPaid() ? "yes" : "no");
    param.emplace_back("have_gem", data.Ruby());
    param.emplace_back("have_puzzle_piece", PuzzlePiecesHeld());
    param.emplace_back("saw_ending", EndingsSeen());
    param.emplace_back("store_open_ab_test", TestGroup());
    return param;
}
