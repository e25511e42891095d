/*
 * Takes an account id, checks its form and asks the server to restore that account's data. On
 * success a popup leads to a restart, with the local gifts cleared just before it.
 */
#include "settings/UIRestoreAccount.h"

#include "player/DataManager.h"
#include "player/NetworkManager.h"

#include <algorithm>

namespace {

constexpr int kTextInvalidId = 90041;
constexpr int kTextAccountRestored = 90045;

void AnnounceRestoredAccount() {
    const Action restart = [] {
        DataManager::Instance().UserData().GIFTS.clear();
        RestartGame();
    };
    // With back ignored, the player cannot use it to leave the popup without restarting.
    Tell(BundleText(kTextAccountRestored), restart, {.back = PopupOptions::Back::Ignored});
}

} // namespace

void UIRestoreAccount::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    TopCheckable = true;
}

void UIRestoreAccount::OnEscapeEvent() {
    GameManager::Instance().Pop<UIRestoreAccount>();
}

void UIRestoreAccount::OnTouchRestore(const std::string& id) {
    PlayConfirmSound();
    // Trimming serves only this blank test. The id goes on as typed, so "ab1 " is refused for its
    // space.
    if (Trim(id).empty())
        return;
    if (IsValied(id))
        NetworkManager::Instance().ReqRestoreAccountData(id, AnnounceRestoredAccount);
    else
        ShowToast(kTextInvalidId);
}

// Accepts ASCII letters and digits only. An empty id would pass, which is why the caller tests for
// blank first.
bool UIRestoreAccount::IsValied(std::string_view id) {
    return std::ranges::all_of(
        id, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}
