// Choosing, buying and giving up a keeper's side story.

#include "framework/ui/UISubTitlePopup.h"
#include "lobby/hub/UILobby.h"
#include "lobby/map/Keepers.h"
#include "lobby/map/UIMonologue.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "services/account/AchievementManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextToShop = 600036;
constexpr int kTextPickKeeper = 600050;
constexpr int kTextAskToGiveUp = 600054;
constexpr int kTextGiveUpWarning = 600056;
constexpr int kTextGiveUp = 600057;
constexpr int kTextStay = 600058;
constexpr int kTextNoTicket = 600067;

// Takes down everything that an invitation puts up: the question, the keeper's figure and the
// choices.
void HideInvitation() {
    GameManager& screens = GameManager::Instance();
    screens.Hide<UITalkBox>();
    screens.Hide<UICharacter>();
    screens.Hide<UIDistractor>();
}

} // namespace

void UILobby::UpdateMapMonologue() const {
    GameManager& screens = GameManager::Instance();
    screens.Hide<UITalkBox>();
    // As a child it hides with the hub, should the diary start a story meanwhile.
    if (auto* prompt = screens.PushAndGet<UIMonologue>({}, &Object())) {
        prompt->UpdateUI(BundleText(kTextPickKeeper));
        prompt->Show();
    }
    m_LabelBtnLeft->Object().Parent()->SetActive(false);
}

// The prepared episode is left alone, so the next keeper who is tapped is still asked about the
// same patrol or night watch.
void UILobby::ChangeSpinOffChar() const {
    DisableSpineOffState();
    UpdateMapMonologue();
}

// Giving up sits on the cancel button and staying on the confirm button, whose empty action leaves
// the invitation and the prepared episode untouched.
void UILobby::CancelSpinOff() {
    auto* popup = GameManager::Instance().GetObject<UISubTitlePopup>();
    if (!popup)
        return;
    popup->UpdateUI(kTextAskToGiveUp, kTextGiveUpWarning);
    popup->UpdateCancelBtn(true, Guarded([this] { ResultGiveUpSpinOff(); }), kTextGiveUp);
    popup->UpdateConfirmBtn(true, {}, kTextStay);
    popup->SetHideOnlyEscapeEvent(true);
    popup->Show();
}

// A prepared patrol or night watch is a step of the main line, so giving it up reports that step
// as finished. The invitation and the loading cover go only in the callback and stay up until
// then. Other types have nothing to report and are just cleared from the screen.
void UILobby::ResultGiveUpSpinOff() {
    const kEPISODE_TYPE type = StoryManager::Instance().GetPreparedEpisodeType();
    if (!IsWatchDuty(type)) {
        DisableSpineOffState();
        return;
    }
    NetworkManager::Instance().ReqFinishedEpisode(type, 0, {}, 0, std::nullopt, [this] {
        DisableSpineOffState();
        ShowLobbyScene();
        UpdateEpisode();
        m_EpisodeProgress->UpdateUI();
    });
}

void UILobby::DisableSpineOffState() const {
    HideInvitation();
    m_RootOfLoading->SetActive(false);
}

void UILobby::SelectedPlaySpinOff(kNOTIFY value) {
    StoryManager& story = StoryManager::Instance();
    // The invitation's own choice matches neither branch and keeps the episode that is already
    // prepared. A memory has to be prepared first, because the index below is asked for without
    // naming a type.
    if (value == kNOTIFY::SelectedMemory1)
        story.PrepareEpisode(kEPISODE_TYPE::Memory_01);
    else if (value == kNOTIFY::SelectedMemory2)
        story.PrepareEpisode(kEPISODE_TYPE::Memory_02);

    DataManager& player = DataManager::Instance();
    const int index = story.GetCurrentSpinOffIndex();
    // A story that the catalogue lacks costs nothing: its start only reports the gap.
    if (index == 0 || player.HasAnSpinOff(index)) {
        StartSpinOff();
    } else if (player.HasItem(Constants::kITEM_TICKET, 1)) {
        NetworkManager::Instance().ReqBuySpinOff(index, [&] {
            player.AddSpinOff(index);
            StartSpinOff();
        });
    } else {
        // With neither the story nor a ticket, the loading cover is lifted before the question
        // appears, since no episode is going to start.
        m_RootOfLoading->SetActive(false);
        Ask(BundleText(kTextNoTicket), &DataManager::ResultGoRubyShopPopup, {}, {.confirm = kTextToShop});
    }
}

void UILobby::StartSpinOff() {
    Hide();
    HideInvitation();
    StoryManager::Instance().StartEpisode();
    AchievementManager::Instance().ReportProgress(kACHIEVEMENT::UseTicket);
}
