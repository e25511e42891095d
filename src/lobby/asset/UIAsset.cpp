/*
 * Keeps the counters of the top bar in step with the player's items and answers its buttons.
 * Notify refreshes a counter, switches the exit or changes the bar's depth, and Show uses the same
 * path to fill the counters. Each label doubles as the record of the count last shown: its old
 * text is read back and compared before the new one is written.
 */
#include "lobby/asset/UIAsset.h"

#include "chat/DMManager.h"
#include "lobby/asset/UIAssetDirection.h"
#include "player/DataManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/StoryManager.h"

using kBUTTON = AppEventManager::kBUTTON;

void UIAsset::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
    Hide();
}

void UIAsset::Show() {
    for (const kNOTIFY counter : {kNOTIFY::UpdateRuby, kNOTIFY::UpdateHint, kNOTIFY::UpdateTicket})
        Notify(counter);
    // Set after the counters are filled and not cleared again, so a later Show does animate what
    // differs from the text still on the labels.
    m_IsInit = true;
    Y8Layer::Show();
}

void UIAsset::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::HideExit: m_RootOfExit->SetActive(false); break;
    case kNOTIFY::ShowExit: m_RootOfExit->SetActive(true); break;
    case kNOTIFY::UpdateRuby: UpdateCounter(Constants::kITEM_RUBY, *m_LabelOfRuby); break;
    case kNOTIFY::UpdateHint: UpdateCounter(Constants::kITEM_HINT, *m_LabelOfHint); break;
    case kNOTIFY::UpdateTicket: UpdateCounter(Constants::kITEM_TICKET, *m_LabelOfTicket); break;
    case kNOTIFY::RestoreDepth: m_PanelOfAsset->SetDepth(Depth + 1); break;
    case kNOTIFY::ApplyDepthForShop: UpdateDepthForShop(); break;
    }
}

void UIAsset::OnTouchConfig() {
    PlayConfirmSound();
    GameManager::Instance().Push<UIConfig>();
    AppEventManager::Instance().AppEventButton(kBUTTON::Config);
}

void UIAsset::OnTouchRuby() {
    OpenShop(ShopNotify::ShowRubyTab);
    AppEventManager::Instance().AppEventButton(kBUTTON::TopBarRuby);
}

void UIAsset::OnTouchHint() {
    OpenShop(ShopNotify::ShowRubyTab);
    AppEventManager::Instance().AppEventButton(kBUTTON::TopBarHint);
}

void UIAsset::OnTouchTicket() {
    OpenShop(ShopNotify::ShowItemTab);
    AppEventManager::Instance().AppEventButton(kBUTTON::TopBarTicket);
}

void UIAsset::OnTouchExit() {
    PlayConfirmSound();
    GameManager& screens = GameManager::Instance();
    StoryManager& story = StoryManager::Instance();
    if (!story.IsPlay()) {
        screens.Notify<UILobby>(LobbyNotify::ChangeSpinOffChar);
        return;
    }

    // Both ways out of a running story, with the hub active or not, need auto mode switched off
    // first.
    story.SetAuto(StoryManager::kAUTO::None);
    if (!screens.IsActive<UILobby>()) {
        screens.Notify<UIBackground>(BackgroundNotify::GiveUp);
        return;
    }
    // The hub shows during a story only when a clothes check has sent the player to the wardrobe.
    screens.Hide<UILobby>();
    screens.Show<UICriticalSituation>();
}

void UIAsset::UpdateCounter(int itemCode, Label& label) const {
    const int count = DataManager::Instance().GetItemCount(itemCode);
    // Has to run before SetText, because it reads the old count from the label.
    CheckValueChange(itemCode, label, count);
    label.SetText(std::to_string(count));
}

void UIAsset::CheckValueChange(int itemCode, const Label& label, int count) const {
    // Going from 12 to 9 gives -3. Text that is not a number falls back to the new count and so
    // gives 0, which shows nothing. The 64-bit subtraction cannot overflow.
    const std::int64_t difference = std::int64_t{count} - ParseInt(label.Text()).value_or(count);
    if (!m_IsInit || difference == 0)
        return;
    if (auto* indicator = PoolManager::Instance().Pop<UIAssetDirection>(&label.Object()))
        indicator->UpdateUI(itemCode, difference);
}

void UIAsset::UpdateDepthForShop() const {
    const Y8Layer* shop = GameManager::Instance().GetLayer<UIShop>();
    if (!shop)
        return;
    // Level with the shop and not above it, so that the order in the tree, renewed below, decides
    // which lies on top.
    m_PanelOfAsset->SetDepth(shop->Depth);
    // Of two panels at one depth, the later in the tree lies on top.
    Object().SetParent(Object().Parent());
}

void UIAsset::OpenShop(ShopNotify tab) const {
    if (GameManager::Instance().IsActive<UIDMChatRoom>())
        DMManager::Instance().Notify(DMManager::kNOTIFY::PauseDM);
    PlayConfirmSound();
    GameManager::Instance().Push<UIShop>();
    // The shop must be pushed by now: UpdateShop looks up its layer for the depth and then
    // notifies it of the tab.
    UpdateShop(tab);
}

void UIAsset::UpdateShop(ShopNotify tab) const {
    PlayConfirmSound();
    UpdateDepthForShop();
    GameManager::Instance().Notify<UIShop>(tab);
}
