/*
 * Runs the puzzle page from two sources: the item counts read through the pieces, and the
 * REWARD_PUZZLE flag in the game data. The page keeps no tally of its own, so UpdateUI has to run
 * after anything that changes either; both server requests do this in their callbacks. The same
 * tests, CheckRewardable and CanExchange, choose the look of the buttons and guard the taps, so
 * the two cannot follow different rules.
 */
#include "collection/diary/UIDiaryPuzzle.h"

#include "collection/diary/UIDiaryIllust.h"
#include "engine/base/Log.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/ScriptTable.h"
#include "player/TableManager.h"

namespace {

constexpr const char* kRewardTable = "Scripts/EVENT_REWARD";
constexpr int kTextSpares = 800027;
constexpr int kTextRewardMailed = 800037;
constexpr int kTextRules = 800039;

int SparesPerExchange() {
    return TableManager::Instance().GetValue(Constants::kIVALUE_PUZZLE_NEED_QTY);
}

// Gathers the rows of the reward table that belong to the puzzle event, in table order. The result
// is empty when no row matches, and the caller then sends no request.
std::vector<ITEM_DATA> CompletionRewards() {
    std::vector<ITEM_DATA> rewards;
    for (const EVENT_REWARD_DATA& row : ReadScriptTable<EVENT_REWARD_DATA>(kRewardTable)) {
        if (row.INDEX == Constants::kEVENT_PUZZLE)
            rewards.push_back({row.ITEM_CODE, row.QTY});
    }
    return rewards;
}

void ShowEither(bool isFirst, SceneObject& first, SceneObject& second) {
    first.SetActive(isFirst);
    second.SetActive(!isFirst);
}

} // namespace

void UIDiaryPuzzle::UpdateUI() const {
    UpdatePiece();
    UpdateObtainButton();
    UpdateRemainPiece();
    const int rubies = TableManager::Instance().GetValue(Constants::kIVALUE_PUZZLE_CHANGE_REWARD);
    m_LabelOfDesc->SetText(BundleText(kTextRules, SparesPerExchange(), rubies));
}

void UIDiaryPuzzle::OnBtnShowIllu() {
    if (auto* viewer = GameManager::Instance().PushAndGet<UIDiaryIllust>())
        viewer->UpdatePuzzleIllust(m_Texture->GetPicture());
}

void UIDiaryPuzzle::OnBtnObtainReward() {
    PlayConfirmSound();
    if (!CheckRewardable())
        return;
    const std::vector<ITEM_DATA> rewards = CompletionRewards();
    if (rewards.empty()) {
        Log::Warning("[Diary] {} has no reward for the puzzle", kRewardTable);
        return;
    }
    NetworkManager::Instance().ReqObtainPuzzleReward(rewards, [this] {
        Tell(BundleText(kTextRewardMailed));
        UpdateUI();
    });
}

void UIDiaryPuzzle::OnBtnExchange() {
    PlayConfirmSound();
    if (!CanExchange())
        return;
    ItemCounts given;
    // Spares are taken piece by piece, in list order, until the price is met. With a price of 10
    // and spares of 4, 0 and 8, the first gives 4, the second is skipped and the third gives 6.
    // CanExchange has made sure that missing reaches 0, after which the remaining pieces give
    // nothing.
    int missing = SparesPerExchange();
    for (const auto& piece : m_ListOfPiece) {
        if (const int taken = std::min(piece->GetDuplicationCount(), missing); taken > 0) {
            given[piece->GetIndex()] = taken;
            missing -= taken;
        }
    }
    NetworkManager::Instance().ReqExchangePuzzlePiece(given, [this] { UpdateUI(); });
}

bool UIDiaryPuzzle::IsComplete() const {
    return std::ranges::all_of(m_ListOfPiece, [](const auto& piece) { return piece->HasPiece(); });
}

bool UIDiaryPuzzle::CheckRewardable() const {
    return DataManager::Instance().GetGameData().REWARD_PUZZLE == 0 && IsComplete();
}

int UIDiaryPuzzle::SpareCount() const {
    int count = 0;
    // Copies on the board do not count: holdings of 3, 1 and 0 make 2 spares.
    for (const auto& piece : m_ListOfPiece)
        count += piece->GetDuplicationCount();
    return count;
}

bool UIDiaryPuzzle::CanExchange() const {
    // A missing price must not make rubies free.
    return SparesPerExchange() > 0 && SpareCount() >= SparesPerExchange();
}

void UIDiaryPuzzle::UpdatePiece() const {
    ShowEither(IsComplete(), *m_RootOfComplete, *m_RootOfPiece);
    // The pieces are refreshed even while the finished picture hides their board.
    for (const auto& piece : m_ListOfPiece)
        piece->UpdateUI();
}

void UIDiaryPuzzle::UpdateObtainButton() const {
    ShowEither(CheckRewardable(), m_SpriteEnableObtain->Object(), m_SpriteDisableObtain->Object());
}

void UIDiaryPuzzle::UpdateRemainPiece() const {
    m_LabelOfRemainPiece->SetText(BundleText(kTextSpares, SpareCount()));
    ShowEither(CanExchange(), m_SpriteEnableExchange->Object(), m_SpriteDisableExchange->Object());
}
