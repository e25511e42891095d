/*
 * Shows a picture with the reward on offer for sharing it, and pays that reward when a share
 * succeeds. The public update methods each describe their reward and pass through the private
 * UpdateUI, which stores it and refreshes picture, labels and markers. A press on the Instagram
 * button posts the picture behind a progress screen, and the result leads to Pay.
 */
#include "rewards/UISharePopup.h"

#include "framework/assets/ResourceManager.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"

namespace {

constexpr int kTextReward = 600266;
constexpr int kTextNoApp = 600283;
/// From a character's number to their code.
constexpr int kCharacterCodeOffset = 100;

} // namespace

void UISharePopup::DisposeObject() {
    m_Texture->SetPicture(nullptr);
}

void UISharePopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
}

void UISharePopup::UpdateClothesUI(int code) {
    const std::string path = Format("{0}Clothes_{1}.png", DataManager::GetShareIllustLanguagePath(), code);
    UpdateUI({kTYPE::Clothes, code},
             ResourceManager::Instance().LoadBundleResource<Picture>(kBUNDLE_NAME::Textures, path));
}

void UISharePopup::UpdateIllustUI(int code, kEPISODE_TYPE episodeType, std::shared_ptr<const Picture> picture) {
    // Number 3 is looked up as character 103. The reward is then keyed by the ending's index, not
    // by the character.
    const int ending = EpisodeCatalogue::Instance().GetEndingIndex(code + kCharacterCodeOffset, episodeType);
    UpdateUI({kTYPE::Illust, ending}, std::move(picture));
}

void UISharePopup::UpdatePuzzleUI(std::shared_ptr<const Picture> picture) {
    // No code is given, so the reward is the same one whichever puzzle picture is shown.
    UpdateUI({kTYPE::Puzzle}, std::move(picture));
}

void UISharePopup::OnBtnInstagram() {
    // This has to come before the progress screen is shown, which would otherwise stay up with no
    // post to end it.
    if (!m_Texture->GetPicture())
        return;
    GameManager::Instance().Show<UINetworkProgress>();
    // The reward is copied and the popup itself is not captured, because the answer may find the
    // popup closed or showing another picture.
    ShareInstagram::Instance().Post(*m_Texture->GetPicture(), [reward = m_Reward](ShareInstagram::kPOST_RESULT result) {
        OnInstagramSharedResult(result, reward);
    });
}

void UISharePopup::OnTwitterSharedResult(bool success) {
    GameManager::Instance().Hide<UINetworkProgress>();
    if (success)
        Pay(m_Reward, kSHARE_TYPE::Twitter);
}

void UISharePopup::OnApplicationFocus(bool focused) {
    // The player may come back from the other app without an answer.
    if (focused)
        GameManager::Instance().Hide<UINetworkProgress>();
}

void UISharePopup::UpdateUI(ShareReward reward, std::shared_ptr<const Picture> picture) {
    m_Reward = reward;
    m_Texture->SetPicture(std::move(picture));
    const std::string offer = BundleText(kTextReward, reward.Amount());
    m_LabelOfInstagramReward->SetText(offer);
    m_LabelOfTwitterReward->SetText(offer);
    UpdateMarkers();
}

void UISharePopup::UpdateMarkers() const {
    // A marker shows only while its service has not yet paid for the present reward, so this must
    // run again after each change of m_Reward or payment.
    m_RootOfInstagramReward->SetActive(!m_Reward.IsTaken(kSHARE_TYPE::Instagram));
    m_RootOfTwitterReward->SetActive(!m_Reward.IsTaken(kSHARE_TYPE::Twitter));
}

void UISharePopup::OnInstagramSharedResult(ShareInstagram::kPOST_RESULT result, const ShareReward& reward) {
    GameManager::Instance().Hide<UINetworkProgress>();
    // A result other than these two just closes the progress screen: no message and no reward.
    if (result == ShareInstagram::kPOST_RESULT::NotFoundApp)
        Tell(BundleText(kTextNoApp), {}, {.back = PopupOptions::Back::Ignored});
    else if (result == ShareInstagram::kPOST_RESULT::Success)
        Pay(reward, kSHARE_TYPE::Instagram);
}

void UISharePopup::Pay(const ShareReward& reward, kSHARE_TYPE service) {
    // Taking comes first, as the markers read what has been taken. The popup found may be a newer
    // one with another reward, which does no harm because it checks its own.
    reward.Take(service);
    if (const auto* popup = GameManager::Instance().GetObject<UISharePopup>())
        popup->UpdateMarkers();
}
