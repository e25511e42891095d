// Signing out, erasing and restoring, from the settings.

#include "player/DataManager.h"
#include "player/IAPManager.h"
#include "player/TableManager.h"
#include "services/account/FirebaseManager.h"
#include "services/ads/AppLovinManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/UIConfig.h"

namespace {

constexpr int kTextAskToSignOut = 910008;
constexpr int kTextAskToDropAccount = 90051;
constexpr int kTextAskToResetStory = 600255;
constexpr int kTextPurchasesRestored = 1101010;
constexpr int kTextNothingToRestore = 1101011;

// Used directly after the player agrees, and as the callback of DropAccount. The login state, the
// Firebase session and the ads are all dealt with before the restart, which has to come last.
void SignOut() {
    PlayConfirmSound();
    DataManager::Instance().SetLoginState(false, false, false);
    FirebaseManager::Instance().SignOut();
    AppLovinManager::Instance().DisposeObject();
    RestartGame();
}

void DropAccount() {
    // SignOut is handed over as the callback, so the local sign-out waits for the network manager
    // to run it.
    NetworkManager::Instance().DropAccount(SignOut);
}

void ResetStory() {
    // The gifts are cleared and the game restarted inside the callback, so local data stays as it
    // is until then.
    NetworkManager::Instance().ReqFinishedEnding(0, 0, std::nullopt, [] {
        Yarrow8::AnalyticsManager::Instance().LogEvent(kANALYTICS::StoryReset);
        DataManager::Instance().UserData().GIFTS.clear();
        RestartGame();
    });
}

void AnnounceRestoredPurchases() {
    PlaySound(kSOUND_EFFECT::Purchase);
    ShowToast(kTextPurchasesRestored);
    // Restored products may include the removal of ads. In that case the ads stop and a visible
    // banner goes now, without a restart.
    if (!DataManager::Instance().IsRemoveAd())
        return;
    AppLovinManager::Instance().SetAdsIgnore(true);
    AppLovinManager::Instance().HideBanner();
}

} // namespace

void UIConfig::OnTouchSignOut() {
    PlayCancelSound();
    if (m_ButtonStatusOfSignOut->IsEnable())
        Ask(BundleText(kTextAskToSignOut), SignOut);
}

void UIConfig::OnTouchDropAccount() {
    CloseAndAskToErase(kTextAskToDropAccount, DropAccount);
}

void UIConfig::OnTouchReset() {
    CloseAndAskToErase(kTextAskToResetStory, ResetStory);
}

// The settings close before the question appears, so declining it does not lead back to them.
// After Pop only the parameters are used, no members, because the screen may be gone.
void UIConfig::CloseAndAskToErase(int questionId, const Action& erase) const {
    PlayCancelSound();
    if (!m_ButtonStatusOfReset->IsEnable())
        return;
    GameManager::Instance().Pop<UIConfig>();
    Ask(BundleText(questionId), erase);
}

void UIConfig::OnTouchRestoreKoreanAccount() {
    PlayCancelSound();
    if (!m_ButtonStatusOfRestoreAccount->IsEnable())
        return;
    PlayConfirmSound();
    GameManager::Instance().Push<UIRestoreAccount>();
}

void UIConfig::OnTouchRestorePurchase() {
    PlayCancelSound();
}

void UIConfig::OnRestore(bool isEnd, const std::string& pid, const std::string& transactionId) {
    IAPManager& ledger = IAPManager::Instance();
    NetworkManager& network = NetworkManager::Instance();
    // Skips a call without a product, a product the shop table does not know, and one already
    // counted as purchased.
    if (!pid.empty() && TableManager::Instance().GetPidShopData(pid) && ledger.GetPurchasedCount(pid) == 0) {
        // The number of products gathered so far is added to the clock: the first gets +0, the
        // second +1, the third +2. Receipts taken at the same clock reading thus keep distinct
        // times.
        ledger.AddReceipt(pid, transactionId, network.GetCurrentUTCTime() + std::ssize(m_RestoreNode));
        m_RestoreNode.emplace_back(pid, transactionId);
    }
    // Tested after the product is handled, so a product that arrives with the final call is still
    // included.
    if (!isEnd)
        return;

    // The exchange sends the list and leaves it empty, so a later restore starts afresh.
    if (m_RestoreNode.empty())
        ShowToast(kTextNothingToRestore);
    else
        network.ReqRestore(std::exchange(m_RestoreNode, {}), AnnounceRestoredPurchases);
}
