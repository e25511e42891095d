/*
 * Shows one memory as locked, owned or priced at a ticket, and answers a tap on it. An update
 * works out the state and keeps the action and the reason for a refusal. A tap then only reads
 * what the last update left, and either runs the action or shows a toast.
 */
#include "lobby/map/UIMemoryButton.h"

#include "framework/assets/SpriteManager.h"
#include "lobby/map/Keepers.h"
#include "player/DataManager.h"
#include "story/StoryManager.h"

#include <algorithm>

namespace {

constexpr int kTextNeedsEnding = 600083;
constexpr int kTextNeedsAllEndings = 600084;
constexpr int kTextNotAvailable = 910007;
constexpr int kTicketSize = 60;

bool HasEndingOf(int keeper) {
    return DataManager::Instance().HasAnEnding(StoryManager::GetEndingIndex(keeper, kEPISODE_TYPE::Ending));
}

} // namespace

// The atlas must be saved before an update switches the icon to the ticket, or ShowLock could not
// bring the locks back.
void UIMemoryButton::OnCreate() {
    m_AtlasOfLocks = m_SpriteIcon->GetAtlas();
}

void UIMemoryButton::UpdateUI(int charCode, bool isActiveMemory, Action callback) {
    // Set before the endings are checked, because HasEndings reads the member and not the
    // argument.
    m_CharCode = charCode;
    m_IsActiveMemory = isActiveMemory;
    m_Action = std::move(callback);
    // Cleared so that a button reused for another keeper does not keep the old reason.
    m_ToastText.clear();

    const bool isOpen = isActiveMemory && HasEndings();
    const kEPISODE_TYPE type = charCode != 0 ? kEPISODE_TYPE::Memory_01 : kEPISODE_TYPE::Memory_02;
    if (!isOpen) {
        m_ToastText =
            charCode != 0 ? BundleText(kTextNeedsEnding, KeeperName(charCode)) : BundleText(kTextNeedsAllEndings);
        ShowLock("LOCK_1");
    } else if (DataManager::Instance().HasAnSpinOff(StoryManager::Instance().GetCurrentSpinOffIndex(type))) {
        ShowLock("LOCK_2");
    } else {
        SpriteManager::UpdateItemIcon(*m_SpriteIcon, Constants::kITEM_TICKET, kTicketSize);
    }
    m_SpriteOfBtn->SetSpriteName(isOpen ? "BTN_4_1" : "BTN_4_2");
    m_LabelOfCaption->SetColor(isOpen ? m_ColorOfOpenCaption : m_ColorOfLockedCaption);
    Show();
}

void UIMemoryButton::OnBtn() const {
    PlayConfirmSound();
    if (!m_Action)
        return;
    // Tested before the text, which is filled for an inactive memory as well and would blame a
    // missing ending.
    if (!m_IsActiveMemory)
        ShowToast(kTextNotAvailable);
    else if (!m_ToastText.empty())
        ShowToast(m_ToastText);
    else
        Invoke(m_Action);
}

bool UIMemoryButton::HasEndings() const {
    return m_CharCode != 0 ? HasEndingOf(m_CharCode) : std::ranges::all_of(kCharacterCodes, HasEndingOf);
}

void UIMemoryButton::ShowLock(std::string spriteName) const {
    m_SpriteIcon->SetAtlas(m_AtlasOfLocks);
    m_SpriteIcon->SetSpriteName(std::move(spriteName));
    m_SpriteIcon->MakePixelPerfect();
}
