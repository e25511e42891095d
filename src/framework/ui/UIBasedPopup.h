#pragma once

#include "framework/Screen.h"

/// A message over a confirm and a cancel button. Each button hides the popup and then runs its action.
class UIBasedPopup : public Y8Layer {
public:
    void DisposeObject() override;
    /// It starts hidden.
    void Initialization() override;
    void Show() override;

    /// The caption is a text id, of the bundle table or else of the local one.
    virtual void UpdateConfirmBtn(bool active, Action callback = {}, int textCode = Constants::kTEXT_CONFIRM,
                                  bool isBundle = true);
    virtual void UpdateCancelBtn(bool active, Action callback = {}, int textCode = Constants::kTEXT_CANCEL,
                                 bool isBundle = true);
    virtual void OnBtnConfirm();
    virtual void OnBtnCancel();

protected:
    UIBasedPopup() = default;

    /// Two buttons take their own places, and a single one the middle between them.
    void SortButton() const;

    Handle<Label> m_LabelTitle;
    Handle<Label> m_LabelConfirm;
    Handle<Label> m_LabelCancel;
    Handle<SceneObject> m_RootOfButtonConfirm;
    Handle<SceneObject> m_RootOfButtonCancel;

private:
    Vec2 m_PosOfConfirmBtn;
    Vec2 m_PosOfCancelBtn;
    Action m_ActionOfConfirm;
    Action m_ActionOfCancel;

    DESCRIBE_COMPONENT(UIBasedPopup, Y8Layer, m_LabelTitle, m_LabelConfirm, m_LabelCancel, m_RootOfButtonConfirm,
                       m_RootOfButtonCancel, m_PosOfConfirmBtn, m_PosOfCancelBtn, OnBtnConfirm, OnBtnCancel)
};
