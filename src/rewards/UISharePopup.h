#pragma once

#include "framework/Screen.h"
#include "player/scenario/EpisodeType.h"
#include "rewards/ShareReward.h"
#include "services/device/ShareInstagram.h"

/// Offers to share a picture, and marks the services that still pay for it.
class UISharePopup : public Y8Layer {
public:
    using kTYPE = ShareReward::kTYPE;

    void DisposeObject() override;
    void Initialization() override;
    void OnEscapeEvent() override { GameManager::Instance().Pop<UISharePopup>(); }

    void UpdateClothesUI(int code);
    /// The code is the character's number, 1 to 5.
    void UpdateIllustUI(int code, kEPISODE_TYPE episodeType, std::shared_ptr<const Picture> picture);
    void UpdatePuzzleUI(std::shared_ptr<const Picture> picture);

    void OnBtnInstagram();
    /// No plug-in stands behind this one.
    void OnBtnTwitter() {}
    void OnTwitterSharedResult(bool success);

private:
    void OnApplicationFocus(bool focused) override;
    void UpdateUI(ShareReward reward, std::shared_ptr<const Picture> picture);
    void UpdateMarkers() const;
    /// The answer may come after the popup has closed; the reward is paid all the same.
    static void OnInstagramSharedResult(ShareInstagram::kPOST_RESULT result, const ShareReward& reward);
    static void Pay(const ShareReward& reward, kSHARE_TYPE service);

    Handle<SceneObject> m_RootOfInstagramReward;
    Handle<Label> m_LabelOfInstagramReward;
    Handle<SceneObject> m_RootOfTwitterReward;
    Handle<Label> m_LabelOfTwitterReward;
    Handle<TextureView> m_Texture;
    ShareReward m_Reward;

    DESCRIBE_COMPONENT(UISharePopup, Y8Layer, m_RootOfInstagramReward, m_LabelOfInstagramReward, m_RootOfTwitterReward,
                       m_LabelOfTwitterReward, m_Texture, OnBtnInstagram, OnBtnTwitter)
};
