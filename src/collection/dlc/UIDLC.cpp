/*
 * Lists the DLC stories as pooled tabs and shows the details of the selected one. Nearly
 * everything goes through Selected(), which dereferences m_SelectedTab, so a tab has to be chosen
 * before any update or tap handler runs. Ownership is an item whose code is the row's PID, while
 * STRING_TITLE serves as text number, picture index and key of the clear record. After a purchase
 * or a finished story the buttons and the illustration are worked out again from the player's
 * data.
 */
#include "collection/dlc/UIDLC.h"

#include "collection/diary/UIDiaryIllust.h"
#include "engine/base/Log.h"
#include "framework/assets/SpriteManager.h"
#include "framework/text/FixedText.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "story/StoryManager.h"

namespace {

// The two Chinese texts below spell this number out, so a new price has to be entered there as
// well.
constexpr int kPrice = 500;
constexpr int kTextAskToUnlock = 614043;
constexpr const char* kPriceCaption = "500钻石";
constexpr const char* kUnlockQuestion = "确定消耗500钻石解锁该DLC吗？";

} // namespace

void UIDLC::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    PoolManager::Instance().Create<UIDLCTab>();
    AddTabs();
    if (m_ListOfTabs.empty()) {
        Log::Warning("[DLC] The table has no stories");
        GameManager::Instance().Pop<UIDLC>();
        return;
    }
    OnSelectdTab(*m_ListOfTabs.front());
}

void UIDLC::DisposeObject() {
    // Let go of first, because disposing a tab clears its row and returns it to the pool.
    m_SelectedTab = nullptr;
    GameManager::DisposeObjectList(m_ListOfTabs);
    Y8Layer::DisposeObject();
}

void UIDLC::Show() {
    UpdateIllust();
    Y8Layer::Show();
}

void UIDLC::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::PaymentComplete)
        UpdateButton();
}

void UIDLC::OnEscapeEvent() {
    PlayConfirmSound();
    GameManager::Instance().Pop<UIDLC>();
}

void UIDLC::OnTouchPayment() {
    PlayConfirmSound();
    Ask(WithGloss(kUnlockQuestion, BundleText(kTextAskToUnlock, kPrice)), Guarded([this] { Unlock(); }));
}

void UIDLC::OnTouchPlay() {
    PlayConfirmSound();
    if (!IsOwned())
        return;
    StoryManager::Instance().PrepareEpisode(kEPISODE_TYPE::DLC);
    StoryManager::Instance().StartDLC(Selected());
}

void UIDLC::OnTouchIllust() {
    PlayConfirmSound();
    if (!IsOwned() || !IsFinished())
        return;
    // The index is copied before the fade, so the viewer gets the story that was tapped even if
    // the selection has changed by then.
    FadeThen(Guarded([index = Selected().STRING_TITLE] {
        if (auto* viewer = GameManager::Instance().PushAndGet<UIDiaryIllust>())
            viewer->UpdateDLC(index);
    }));
}

void UIDLC::AddTabs() {
    for (const DLCTableData& row : TableManager::Instance().GetDLCDatas()) {
        if (auto* tab = PoolManager::Instance().Pop<UIDLCTab>(&m_GridOfTab->Object())) {
            tab->UpdateUI(row, Guarded([this](UIDLCTab& touched) { OnSelectdTab(touched); }));
            m_ListOfTabs.emplace_back(tab);
        }
    }
    m_GridOfTab->Reposition();
}

void UIDLC::OnSelectdTab(UIDLCTab& tab) {
    // Touching the selected tab again switches it off here and on again below, so it ends up on.
    if (m_SelectedTab)
        m_SelectedTab->UpdateOnOff(false);
    m_SelectedTab = &tab;
    tab.UpdateOnOff(true);
    UpdateDLCInfo();
    UpdateButton();
    UpdateIllust();
}

void UIDLC::UpdateDLCInfo() const {
    m_LabelOfTitle->SetText(BundleText(Selected().STRING_TITLE));
    m_LabelOfSynopsis->SetText(BundleText(Selected().STRING_SYNOPSIS));
    SpriteManager::UpdateDLCThumbnail(*m_TextureOfThumbnail, Selected().STRING_TITLE);
}

void UIDLC::UpdateButton() const {
    m_RootOfPaymentButton->SetActive(!IsOwned());
    m_LabelOfPayment->SetText(kPriceCaption);
    SpriteManager::UpdateButton(*m_SpriteOfPlayButton, IsOwned());
    // The payment button may just have come or gone, so the row of buttons is laid out again.
    m_GridOfButton->Reposition();
}

void UIDLC::UpdateIllust() const {
    SpriteManager::UpdateDLCIllustThumbnail(*m_TextureOfIllust, Selected().STRING_TITLE, IsFinished());
}

void UIDLC::Unlock() const {
    // The PID is text in the table. It is parsed before any ruby is spent, so a bad row costs the
    // player nothing.
    const std::optional<int> item = ParseInt(Selected().PID);
    if (!item) {
        Log::Warning("[DLC] The PID \"{}\" is no item code", Selected().PID);
        return;
    }
    if (!DataManager::Instance().HasRuby(kPrice, true))
        return;
    // Paying saves. The story goes in first, so that no stored record has the one without the other.
    DataManager::Instance().AddItem(*item, 1);
    NetworkManager::Instance().UnlockDlcWithRuby(kPrice);
    UpdateButton();
    UpdateIllust();
}

bool UIDLC::IsOwned() const {
    const std::optional<int> item = ParseInt(Selected().PID);
    // A PID that is not a number counts as not owned, which keeps play and illustration closed.
    return item && DataManager::Instance().HasItem(*item, 1);
}

bool UIDLC::IsFinished() const {
    return DataManager::Instance().HasClearDLC(Selected().STRING_TITLE);
}
