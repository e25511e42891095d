// The episode button, and the chapter groups that it sells.

#include "framework/text/FixedText.h"
#include "lobby/hub/UILobby.h"
#include "lobby/map/Keepers.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/SaveBatch.h"
#include "player/TableManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/StoryManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTextEpisodeReward = 10000;
constexpr int kTextPrologue = 600128;
constexpr int kTextAskToUnlock = 612001;
constexpr const char* kUnlockQuestion = "确定消耗500钻石解锁第{0}-{1}章吗？";

constexpr int kGroupPrice = 500;
constexpr int kGroupSize = 5;
constexpr int kFreeChapters = DataManager::kIVRO_DEFAULT_UNLOCK_CHAPTER;

/// In the order of the button's marks.
constexpr std::array kMarkedKinds{kEPISODE_TYPE::Episode,    kEPISODE_TYPE::Critical, kEPISODE_TYPE::Patrol,
                                  kEPISODE_TYPE::NightWatch, kEPISODE_TYPE::Ending,   kEPISODE_TYPE::TrueEnding};

bool IsTrueEndingNext() {
    return DataManager::Instance().GetGameData().TRUE_ENDING == 1;
}

/// Only ordinary episodes count as chapters.
int ChapterOf(int index) {
    int chapter = 0;
    // The index itself is included. For the kinds Prologue, Episode, Critical, Episode at 0 to 3,
    // index 3 gives chapter 2. The count starts from 0 at each call.
    for (int i = 0; i <= index; ++i)
        chapter += StoryManager::GetEpisodeType(i) == kEPISODE_TYPE::Episode ? 1 : 0;
    return chapter;
}

} // namespace

bool UILobby::NeedUnlock(int chapter) {
    return chapter > kFreeChapters;
}

UILobby::ChapterGroup UILobby::GetUnlockGroup(int chapter) {
    // Integer division finds the chapters before the group: chapter 7 gives 6 / 5 * 5 = 5, and so
    // does chapter 10, while chapter 11 gives 10.
    const int before = std::max(chapter - 1, 0) / kGroupSize * kGroupSize;
    // Chapter 7 gets a group that ends at 10. It starts at 6, or just after the free chapters if
    // these reach further, so free chapters are not offered for sale.
    return {std::max(before, kFreeChapters) + 1, before + kGroupSize};
}

void UILobby::UpdateEpisode() const {
    const int index = DataManager::Instance().GetNextEpisodeIndex();
    const kEPISODE_TYPE type = IsTrueEndingNext() ? kEPISODE_TYPE::TrueEnding : StoryManager::GetEpisodeType(index);
    // The prologue has no mark of its own and borrows the ordinary episode's, together with the
    // number label, which then shows the prologue's text.
    const kEPISODE_TYPE marked = type == kEPISODE_TYPE::Prologue ? kEPISODE_TYPE::Episode : type;
    // The size test comes first, so surplus marks are switched off without reading past the end of
    // kMarkedKinds.
    for (std::size_t i = 0; i < m_ListOfEpisodeType.size(); ++i)
        m_ListOfEpisodeType[i]->SetActive(i < kMarkedKinds.size() && kMarkedKinds[i] == marked);

    m_LabelOfEpisodeNo->Object().SetActive(marked == kEPISODE_TYPE::Episode);
    if (type == kEPISODE_TYPE::Prologue)
        m_LabelOfEpisodeNo->SetText(BundleText(kTextPrologue));
    else if (const DIRECTION_SEQ_DATA* row = StoryManager::GetDirectionSeqData(index))
        m_LabelOfEpisodeNo->SetText(std::to_string(row->EPISODE_NO));
    m_SpriteOfBlood->Object().SetActive(!IsWatchDuty(type));
}

void UILobby::UpdateEpisodeReward(kEPISODE_TYPE type) const {
    const int reward = TableManager::Instance().GetValue(Constants::kIVALUE_EPISODE_REWARD);
    // A reward of 0 or less hides the display even for an ordinary episode; the label's text is
    // set either way.
    m_RootOfEpisodeReward->SetActive(type == kEPISODE_TYPE::Episode && reward > 0);
    m_LabelOfEpisodeReward->SetText(BundleText(kTextEpisodeReward, reward));
}

void UILobby::OnTouchEpisode() {
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::LobbyEpisode);
    PlayConfirmSound();

    StoryManager& story = StoryManager::Instance();
    // The true ending goes first and returns, so neither the next episode's index nor the chapter
    // lock plays a part in it.
    if (IsTrueEndingNext()) {
        story.PrepareEpisode(kEPISODE_TYPE::TrueEnding);
        story.StartEpisode();
        return;
    }

    const DataManager& player = DataManager::Instance();
    const int index = player.GetNextEpisodeIndex();
    // Prepares the episode before the lock is tested. StartEpisode takes no index, so
    // ProceedToStartEpisode relies on this preparation, also after the unlock question.
    const kEPISODE_TYPE type = story.PrepareEpisode(index);
    // Only ordinary episodes can be locked; a prologue, critical or ending goes straight on.
    if (type == kEPISODE_TYPE::Episode && !player.IvroIsEpisodeUnlocked(ChapterOf(index)))
        OfferUnlock(GetUnlockGroup(ChapterOf(index)));
    else
        ProceedToStartEpisode(type);
}

void UILobby::OfferUnlock(ChapterGroup group) {
    const auto unlock = [this, group] {
        DataManager& player = DataManager::Instance();
        // Checked when the unlock runs, not when the question is put, so rubies spent in between
        // are noticed. On failure nothing is paid or unlocked.
        if (!player.HasRuby(kGroupPrice, true))
            return;
        // So that no crash can part the payment from the chapters.
        const SaveBatch batch;
        // The payment names the group's first chapter, while the unlock below takes its last. The
        // batch lasts to the end of the lambda, so it also spans the start of the episode.
        NetworkManager::Instance().UnlockChapterWithRuby(group.first, kGroupPrice);
        player.IvroUnlockEpisode(group.last);
        ProceedToStartEpisode(kEPISODE_TYPE::Episode);
    };
    const auto [first, last] = group;
    Ask(WithGloss(Format(kUnlockQuestion, first, last), BundleText(kTextAskToUnlock, first, last)), Guarded(unlock));
}

void UILobby::ProceedToStartEpisode(kEPISODE_TYPE type) {
    if (type == kEPISODE_TYPE::Prologue || type == kEPISODE_TYPE::Episode || type == kEPISODE_TYPE::Critical) {
        StoryManager::Instance().StartEpisode();
    } else if (type == kEPISODE_TYPE::Ending) {
        // An ending is not started here: the selector is pushed instead.
        GameManager::Instance().Push<UIEndingSelector>();
    } else {
        // The other kinds, such as a patrol or night watch, are taken up on the map, so the hub
        // slides there instead of starting the story.
        UpdateBottomBar(kSCENE_TYPE::Map);
        // The change of scene has cleared it.
        StoryManager::Instance().PrepareEpisode(DataManager::Instance().GetNextEpisodeIndex());
        UpdateMapMonologue();
    }
}
