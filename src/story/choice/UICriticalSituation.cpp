/*
 * Asks the player to wear a certain item before a critical episode goes on. The story passes in a
 * row, which is kept so that the check can be hidden for the wardrobe and shown again. Each way
 * out hides the layer first and then tells the story whether the clothes were good or bad.
 */
#include "story/choice/UICriticalSituation.h"

#include "player/DataManager.h"
#include "story/StoryManager.h"
#include "story/stage/UICharacter.h"

namespace {

constexpr int kTextFirstTip = 600043;
constexpr int kTextSecondTip = 600204;
constexpr int kTextLaterTip = 600205;

// The first two critical episodes have tips of their own, and later ones share the third.
int TipFor(int episodeIndex) {
    if (episodeIndex == StoryManager::GetCriticalIndex(1))
        return kTextFirstTip;
    return episodeIndex == StoryManager::GetCriticalIndex(2) ? kTextSecondTip : kTextLaterTip;
}

} // namespace

void UICriticalSituation::Initialization() {
    Y8Layer::Initialization();
    Hide();
}

void UICriticalSituation::Show() {
    GameManager::Instance().Hide<UITalkBox>();
    // The warning may still be open from an earlier visit, so each showing starts without it.
    m_RootOfWarning->SetActive(false);
    Y8Layer::Show();
}

void UICriticalSituation::UpdateUI(const SELECT_CRITICAL_DATA& row) {
    m_Data = row;
    m_LabelOfTip->SetText(BundleText(TipFor(StoryManager::Instance().GetCurrentIndex()), row.ITEM_CODE));
    UICharacter::ShowFigure(*m_SpriteOfChar, *m_SpriteOfFace, CHAR_102, 1,
                            static_cast<int>(UICharacter::kFACE::Surprise));
    Show();
}

void UICriticalSituation::OnBtnGoWardrobe() {
    PlayConfirmSound();
    Hide();
    GameManager::Instance().Notify<UILobby>(LobbyNotify::ShowCriticalWardrobe);
}

void UICriticalSituation::OnBtnContinue() {
    PlayConfirmSound();
    // Compares with what is worn at this moment, so a change made in the wardrobe counts. A
    // mismatch only opens the warning, from which the player can go back or continue anyway.
    if (DataManager::Instance().EquipClothesCode() != m_Data.ITEM_CODE) {
        m_RootOfWarning->SetActive(true);
        return;
    }
    Hide();
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::GoodClothes);
}

void UICriticalSituation::OnBtnGoBack() {
    PlayConfirmSound();
    m_RootOfWarning->SetActive(false);
}

void UICriticalSituation::OnBtnIgnoreAndContinue() {
    PlayConfirmSound();
    Hide();
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::BadClothes);
}
