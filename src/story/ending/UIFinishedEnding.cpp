/*
 * Builds the screen after an ending from the character code that StoryManager holds, where 0 means
 * the normal ending. Initialization fills one of two layouts and then reports the achievements. A
 * character's ending keeps its illustration up until OnBtnBack starts the fade-out, while the
 * normal one starts it at once. When the fade-out ends, ShowInitPanel opens the panel, and from
 * then on the Back key is ignored.
 */
#include "story/ending/UIFinishedEnding.h"

#include "engine/runtime/Random.h"
#include "framework/assets/ResourceManager.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "rewards/UISharePopup.h"
#include "services/account/AchievementManager.h"
#include "story/StoryManager.h"

#include <algorithm>

namespace {

constexpr int kTextMemoryIsOpen = 600061;
constexpr int kTextCharacterTip = 600063;
constexpr int kTextSpecialFarewell = 600085;
constexpr int kTextNormalFarewell = 600086;

constexpr std::pair<int, kACHIEVEMENT> kAchievementOfEnding[] = {
    {0, kACHIEVEMENT::FinishedNormalEnding},    {CHAR_101, kACHIEVEMENT::FinishedZAEnding},
    {CHAR_102, kACHIEVEMENT::FinishedZCEnding}, {CHAR_103, kACHIEVEMENT::FinishedZEEnding},
    {CHAR_104, kACHIEVEMENT::FinishedZFEnding}, {CHAR_105, kACHIEVEMENT::FinishedZGEnding},
};

// A character counts as complete only with all three kinds finished: the ending, the patrol and
// the night watch.
bool HasAllPictures(int charCode) {
    const auto isFinished = [charCode](kEPISODE_TYPE type) {
        return DataManager::Instance().HasAnEnding(StoryManager::GetEndingIndex(charCode, type));
    };
    return isFinished(kEPISODE_TYPE::Ending) && isFinished(kEPISODE_TYPE::Patrol) &&
           isFinished(kEPISODE_TYPE::NightWatch);
}

void ReportAchievements(int charCode) {
    for (const auto& [owner, achievement] : kAchievementOfEnding) {
        if (owner == charCode)
            AchievementManager::Instance().ReportProgress(achievement);
    }
    // Tested after every ending, the normal one included. Nothing here remembers an earlier
    // report, so a complete collection is reported again each time.
    if (std::ranges::all_of(kCharacterCodes, HasAllPictures))
        AchievementManager::Instance().ReportProgress(kACHIEVEMENT::AllDiaryCollection);
}

} // namespace

void UIFinishedEnding::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    m_RootOfFadeOut->SetActive(false);
    m_PanelOfInit->SetActive(false);
    m_RootOfTip->SetActive(false);
    m_RootOfTrueEnding->SetActive(DataManager::Instance().CheckTrueEnding());

    const int charCode = StoryManager::Instance().GetSpinOffCharCode();
    // The last digit of the code: 103 gives 3, and so the picture cha_3_Ending.png.
    m_CharIndex = charCode % 10;
    if (charCode == 0)
        UpdateNormalEnding();
    else
        UpdateSpecialEnding(charCode);
    ReportAchievements(charCode);
}

void UIFinishedEnding::UpdateNormalEnding() const {
    m_PanelOfIllust->SetActive(false);
    // There is no illustration to look at first, so the fade-out does not wait for a button.
    m_RootOfFadeOut->SetActive(true);
    ShowSprite(*m_SpriteOfChar, "Cha_112", "1");
    m_LabelOfTalk->SetText(BundleText(kTextNormalFarewell));
}

void UIFinishedEnding::UpdateSpecialEnding(int charCode) const {
    m_PanelOfIllust->SetActive(true);
    ShowPicture(*m_TextureOfIllust, kBUNDLE_NAME::Textures,
                std::string(Constants::kBUNDLE_TEXTURE_ILLUSTRATION) + PictureFile());
    ShowSprite(*m_SpriteOfChar, Format("Cha_{0}", charCode), std::to_string(Random::Range(1, 3)));

    const bool hasMemory = DataManager::Instance().IsEnableMemory(charCode);
    // The index itself serves as a text code here, so 3 looks up text 3. Without a memory the
    // label is emptied, which also removes any text it had before.
    m_LabelOfDesc->SetText(hasMemory ? BundleText(kTextMemoryIsOpen, BundleText(m_CharIndex)) : std::string());
    m_LabelOfCharTip->SetText(BundleText(kTextCharacterTip));
    m_LabelOfTalk->SetText(BundleText(kTextSpecialFarewell));
}

void UIFinishedEnding::OnEscapeEvent() {
    // Once the panel is open, the fade-out must not be started again, and the player goes on
    // through the buttons.
    if (m_PanelOfInit->IsActiveSelf())
        return;
    PlayCancelSound();
    OnBtnBack();
}

void UIFinishedEnding::OnBtnBack() {
    PlayConfirmSound();
    m_RootOfFadeOut->SetActive(true);
}

void UIFinishedEnding::ShowInitPanel() {
    m_PanelOfInit->SetActive(true);
    m_RootOfTip->SetActive(true);
}

void UIFinishedEnding::OnBtnShare() {
    PlayConfirmSound();
    // The file name is the same as that of the illustration on the screen, but the folder depends
    // on the language.
    auto picture = ResourceManager::Instance().LoadBundleResource<Picture>(
        kBUNDLE_NAME::Textures, DataManager::GetShareIllustLanguagePath() + PictureFile());
    if (auto* popup = GameManager::Instance().PushAndGet<UISharePopup>())
        popup->UpdateIllustUI(m_CharIndex, kEPISODE_TYPE::Ending, std::move(picture));
}

void UIFinishedEnding::OnBtnInit() {
    PlayConfirmSound();
    RestartGame();
}

void UIFinishedEnding::OnBtnTrueEnding() {
    PlayConfirmSound();
    // The screen stays until the callback runs, then leaves before the story player hears that the
    // episode is over. The callback captures nothing, so it does not rely on this object still
    // existing.
    NetworkManager::Instance().ReqEnableTrueEnding(std::nullopt, [] {
        GameManager::Instance().Pop<UIFinishedEnding>();
        StoryManager::Instance().Notify(StoryManager::kNOTIFY::FinishedEpisode);
    });
}
