/*
 * Looks up, checks and pays the reward for sharing a picture, with a separate record for each kind
 * of picture. Two helpers map the kind and the service to a field of the player's save: a flag for
 * the puzzle, a keyed collection for clothes and illustrations. IsTaken reads that field and Take
 * fills it from the request's callback, so both always agree on where a reward is recorded.
 */
#include "rewards/ShareReward.h"

#include "framework/core/GameManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"

namespace {

using kTYPE = ShareReward::kTYPE;

std::int64_t& PuzzleFlag(kSHARE_TYPE service) {
    GAME_DATA& save = DataManager::Instance().UserData();
    return service == kSHARE_TYPE::Instagram ? save.SHARED_INSTAGRAM_PUZZLE : save.SHARED_PUZZLE;
}

auto& SharedKeys(kTYPE type, kSHARE_TYPE service) {
    GAME_DATA& save = DataManager::Instance().UserData();
    if (service == kSHARE_TYPE::Instagram)
        return type == kTYPE::Clothes ? save.SHARED_INSTAGRAM_CLOTHES : save.SHARED_INSTAGRAM_ILLU;
    return type == kTYPE::Clothes ? save.SHARED_CLOTHES : save.SHARED_ILLU;
}

} // namespace

int ShareReward::Amount() const {
    // Indexed by the value of kTYPE, so the order must follow the enum: Puzzle is 1 and reads the
    // second entry. A new type needs its entry at the same position.
    constexpr std::array kValueByType{Constants::kIVALUE_SHARED_CLOTHES_REWARD, Constants::kIVALUE_SHARED_PUZZLE_REWARD,
                                      Constants::kIVALUE_SHARED_ILLU_REWARD};
    return TableManager::Instance().GetValue(kValueByType[static_cast<std::size_t>(type)]);
}

bool ShareReward::IsTaken(kSHARE_TYPE service) const {
    return type == kTYPE::Puzzle ? PuzzleFlag(service) != 0 : SharedKeys(type, service).contains(key);
}

void ShareReward::Take(kSHARE_TYPE service) const {
    if (IsTaken(service))
        return;

    NetworkManager& network = NetworkManager::Instance();
    GameManager& screens = GameManager::Instance();
    // Reads type and key through this, so the object must still exist when the request runs the
    // callback. The stored 0 has no meaning to IsTaken, which only asks whether the key is
    // present.
    const auto enterKey = [this, service] { SharedKeys(type, service).emplace(key, 0); };
    switch (type) {
    case kTYPE::Clothes: network.ReqSharedClothes(service, key, enterKey); break;
    case kTYPE::Puzzle:
        network.ReqSharedPuzzleIllu(service, [service] { PuzzleFlag(service) = 1; });
        screens.Notify<UIDiaryIllust>(DiaryIllustNotify::SharePuzzle);
        break;
    case kTYPE::Illust:
        network.ReqSharedIllu(service, key, enterKey);
        screens.Notify<UIDiaryIllust>(DiaryIllustNotify::ShareIllust);
        screens.Notify<UIDiary>(DiaryNotify::RefreshAlarm);
        break;
    }
}
