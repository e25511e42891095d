/*
 * Fills one viewer with an episode's illustration, a DLC picture or the puzzle. Each of the three
 * entry methods sets m_IsPuzzleIllust, puts its picture into m_Texture and ends in Present, which
 * chooses the buttons and shows the layer. The flag has to be set before Present, because
 * ShowControls reads it for the title; Notify and OnBtnShare read it later to tell the puzzle from
 * the rest. Only UpdateUI fills m_Picture, so the replay button, which depends on it, is offered
 * there alone.
 */
#include "collection/diary/UIDiaryIllust.h"

#include "collection/diary/UIDiary.h"
#include "engine/scene/Camera.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/SpriteManager.h"
#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/TableManager.h"
#include "rewards/UISharePopup.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextShareReward = 600266;

} // namespace

void UIDiaryIllust::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
}

void UIDiaryIllust::Notify(const Notification& notification) {
    // A share may be answered late, when the viewer has another kind of picture.
    const kNOTIFY shared = notification.As<kNOTIFY>();
    // The puzzle's offer ends with its share, whereas for an illustration the offer is worked out
    // again from the picture now on show.
    if (shared == kNOTIFY::SharePuzzle && m_IsPuzzleIllust)
        m_RootOfReward->SetActive(false);
    else if (shared == kNOTIFY::ShareIllust && !m_IsPuzzleIllust)
        m_RootOfReward->SetActive(m_Picture.OffersShareReward());
}

void UIDiaryIllust::OnEscapeEvent() {
    if (!m_RootOfButtons->IsActiveSelf()) {
        ShowControls(true);
        return;
    }
    PlayCancelSound();
    FadeThen([] { GameManager::Instance().Pop<UIDiaryIllust>(); });
}

void UIDiaryIllust::UpdateUI(int index, kEPISODE_TYPE type) {
    m_Picture = {index, type};
    m_IsPuzzleIllust = false;
    LoadIllustrator();
    m_LabelTitle->SetText(m_Picture.Title());
    UpdateReward(m_Picture.OffersShareReward(), Constants::kIVALUE_SHARED_ILLU_REWARD);
    Present(/*canReplay=*/true, /*canShare=*/true);
}

void UIDiaryIllust::UpdateDLC(int dlcIndex) {
    m_IsPuzzleIllust = false;
    SpriteManager::UpdateDLCIllust(*m_Texture, dlcIndex);
    m_LabelTitle->SetText(BundleText(dlcIndex));
    Present(/*canReplay=*/false, /*canShare=*/false);
}

void UIDiaryIllust::UpdatePuzzleIllust(std::shared_ptr<const Picture> texture) {
    m_IsPuzzleIllust = true;
    m_Texture->SetPicture(std::move(texture));
    // Measured after SetPicture, so that the size belongs to the new picture and not to the one
    // before it.
    const Vec2 size = m_Texture->NaturalSize();
    m_Texture->SetSize(UtilManager::FixedToMaxSize(kScreenSize.x, kScreenSize.y, size.x, size.y));
    UpdateReward(DataManager::Instance().GetGameData().SHARED_PUZZLE == 0, Constants::kIVALUE_SHARED_PUZZLE_REWARD);
    Present(/*canReplay=*/false, /*canShare=*/true);
}

void UIDiaryIllust::OnBtnShare() {
    PlayConfirmSound();
    auto* popup = GameManager::Instance().PushAndGet<UISharePopup>();
    if (!popup)
        return;
    // The puzzle is shared as the very picture on show. An illustration is loaded again under the
    // same file name, but from the share folder of the player's language.
    if (m_IsPuzzleIllust)
        popup->UpdatePuzzleUI(m_Texture->GetPicture());
    else
        popup->UpdateIllustUI(m_Picture.character, m_Picture.type, LoadShareIllustrator());
}

void UIDiaryIllust::OnBtnAgain() {
    PlayConfirmSound();
    OnEscapeEvent();
    StoryManager::Instance().SetSpinOffCharCode(m_Picture.CharCode());
    // The lobby is hidden only if Replay reports success; otherwise it stays up behind the closing
    // viewer.
    if (UIDiary::Replay(m_Picture.type))
        GameManager::Instance().Hide<UILobby>();
}

void UIDiaryIllust::OnBtnView() {
    PlayConfirmSound();
    ShowControls(false);
}

void UIDiaryIllust::LoadIllustrator() const {
    const std::string path = std::string(Constants::kBUNDLE_TEXTURE_ILLUSTRATION) + m_Picture.FileName();
    ShowPicture(*m_Texture, kBUNDLE_NAME::Textures, path);
    m_Texture->MakePixelPerfect();
}

std::shared_ptr<const Picture> UIDiaryIllust::LoadShareIllustrator() const {
    const std::string path = DataManager::GetShareIllustLanguagePath() + m_Picture.FileName();
    return ResourceManager::Instance().LoadBundleResource<Picture>(kBUNDLE_NAME::Textures, path);
}

void UIDiaryIllust::UpdateReward(bool isOffered, int valueIndex) const {
    m_RootOfReward->SetActive(isOffered);
    m_LabelOfReward->SetText(BundleText(kTextShareReward, TableManager::Instance().GetValue(valueIndex)));
}

void UIDiaryIllust::Present(bool canReplay, bool canShare) {
    m_RootOfRetry->SetActive(canReplay);
    m_RootOfShare->SetActive(canShare);
    // Comes after both switches, so that the grid is laid out for the buttons that are now active.
    m_GridOfButton->Reposition();
    ShowControls(true);
    Show();
}

void UIDiaryIllust::ShowControls(bool shown) const {
    m_RootOfButtons->SetActive(shown);
    // The puzzle has no title of its own: UpdatePuzzleIllust leaves the label alone, so showing it
    // could bring up an earlier picture's text.
    m_RootOfTitle->SetActive(shown && !m_IsPuzzleIllust);
}
