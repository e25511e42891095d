/*
 * Declares the mailbox screen, which rebuilds its whole list of slots at each refresh.
 */
#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "shop/mail/UIMailSlot.h"

/// The mailbox, newest first. Opening it drops the mails that have expired.
class UIMail : public Y8Layer {
public:
    using kNOTIFY = MailNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    void UpdateMailList();

private:
    Handle<SceneObject> m_RootOfPopup;
    Handle<ScrollView> m_ScrollView;
    Handle<SceneObject> m_RootOfEmpty;
    Handle<Grid> m_Grid;
    // The slots on display, in grid order. They are given back before each rebuild and when the
    // screen is disposed of.
    std::vector<Handle<UIMailSlot>> m_List;

    DESCRIBE_COMPONENT(UIMail, Y8Layer, m_RootOfPopup, m_ScrollView, m_RootOfEmpty, m_Grid)
};
