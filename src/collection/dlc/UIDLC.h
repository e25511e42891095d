#pragma once

#include "collection/dlc/UIDLCTab.h"
#include "engine/widgets/Grid.h"

/// The DLC stories: each is unlocked with rubies, then played, and leaves an illustration.
class UIDLC : public Y8Layer {
public:
    using kNOTIFY = DLCNotify;

    void Initialization() override;
    void DisposeObject() override;
    /// The story player shows it again after a story, whose illustration is then lit.
    void Show() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    void OnTouchPayment();
    void OnTouchPlay();
    void OnTouchIllust();

private:
    void AddTabs();
    void OnSelectdTab(UIDLCTab& tab);
    void UpdateDLCInfo() const;
    void UpdateButton() const;
    void UpdateIllust() const;
    void Unlock() const;

    const DLCTableData& Selected() const { return m_SelectedTab->GetData(); }
    bool IsOwned() const;
    bool IsFinished() const;

    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfSynopsis;
    Handle<TextureView> m_TextureOfThumbnail;
    Handle<TextureView> m_TextureOfIllust;
    Handle<Grid> m_GridOfTab;
    Handle<Grid> m_GridOfButton;
    Handle<Sprite> m_SpriteOfPlayButton;
    Handle<SceneObject> m_RootOfPaymentButton;
    Handle<Label> m_LabelOfPayment;
    std::vector<Handle<UIDLCTab>> m_ListOfTabs;
    /// Set for as long as the screen is open: without a story it closes at once.
    Handle<UIDLCTab> m_SelectedTab;

    DESCRIBE_COMPONENT(UIDLC, Y8Layer, m_LabelOfTitle, m_LabelOfSynopsis, m_TextureOfThumbnail, m_TextureOfIllust,
                       m_GridOfTab, m_GridOfButton, m_SpriteOfPlayButton, m_RootOfPaymentButton, m_LabelOfPayment,
                       OnTouchPayment, OnTouchPlay, OnTouchIllust)
};
