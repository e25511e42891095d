#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "player/records/MailData.h"
#include "shop/mail/UIItemSlot.h"

struct Parcel;

/// One mail. Its button takes the rewards or, when there are none to take, deletes the mail.
class UIMailPopup : public Y8Layer {
public:
    using kNOTIFY = MailPopupNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// Without its exit button the popup ignores the Back key, too.
    void UpdateUI(MAIL_DATA mail, bool isHideBtnExit);
    void OnBtnConfirm();

private:
    bool HasRewardsToTake() const { return !m_MailData.REWARD.empty() && m_MailData.OBTAIN_DT == 0; }
    void UpdateRewards();
    /// Waits for the player's choice when the mail holds a select box.
    Routine ObtainReward();
    void ReqObtainMail(const Parcel& parcel);

    Handle<Grid> m_Grid;
    Handle<ScrollView> m_ScrollView;
    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfMessage;
    Handle<Label> m_LabelOfExpire;
    Handle<Label> m_LabelOfButton;
    Handle<SceneObject> m_RootOfBtnExit;
    bool m_IsHideBtnExit = false;
    MAIL_DATA m_MailData;
    std::vector<Handle<UIItemSlot>> m_ListOfItemSlot;
    /// The character chosen for a select box; 0 while the player is choosing.
    int m_nCharIndex = 0;
    RoutineHandle m_Obtaining;

    DESCRIBE_COMPONENT(UIMailPopup, Y8Layer, m_Grid, m_ScrollView, m_LabelOfTitle, m_LabelOfMessage, m_LabelOfExpire,
                       m_LabelOfButton, m_RootOfBtnExit, OnBtnConfirm)
};
