/*
 * Wraps the shared managers in short calls for sounds, texts, pictures, toasts, popups and fades.
 * Ask and Tell both go through PreparePopup, which resets and fills the one shared popup, and show
 * it only once it is complete. Where something is not to be had, the helpers log it, return false
 * or quietly do nothing, so callers need no checks of their own to call them.
 */
#include "framework/Shortcuts.h"

#include "engine/base/Log.h"
#include "framework/assets/ResourceManager.h"
#include "framework/core/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"
#include "framework/ui/UIFade.h"
#include "framework/ui/UIPopup.h"
#include "framework/ui/UIToast.h"

namespace {

/// The shared popup with all but its cancel button set up; null before the start-up has pushed it.
UIPopup* PreparePopup(std::string message, Action onConfirm, const PopupOptions& options) {
    // There is one popup for all callers, so a new question replaces the one on show.
    auto* popup = GameManager::Instance().GetObject<UIPopup>();
    if (!popup) {
        Log::Warning("There is no popup to show \"{}\"", message);
        return nullptr;
    }
    // What the popup was showing may have locked it, and only hiding undoes that.
    popup->Hide();
    popup->UpdateUI(std::move(message));
    popup->UpdateConfirmBtn(true, std::move(onConfirm), options.confirm, options.isBundle);
    // Both flags are written each time, true or false, so that the choice of an earlier caller
    // does not linger in the shared popup.
    popup->SetIgnoreEscapeEvent(options.back == PopupOptions::Back::OnlyHides);
    popup->SetIgnoreBackgroundEvent(options.back == PopupOptions::Back::Ignored);
    return popup;
}

} // namespace

void PlaySound(kSOUND_EFFECT effect) {
    SoundManager::Instance().PlayEffect(effect);
}

void PlayConfirmSound() {
    PlaySound(kSOUND_EFFECT::Touch_01);
}

void PlayCancelSound() {
    PlaySound(kSOUND_EFFECT::Touch_02);
}

std::string BundleText(int id) {
    return TextManager::Instance().GetBundleText(id);
}

std::string LocalText(int id) {
    return TextManager::Instance().GetLocalText(id);
}

// On failure the view keeps the picture it had, so a caller that reuses views has to look at the
// result.
bool ShowPicture(TextureView& view, const BundleName& bundle, std::string_view path) {
    auto picture = ResourceManager::Instance().LoadBundleResource<Picture>(bundle, path);
    if (!picture) {
        Log::Warning("The bundle \"{}\" has no picture \"{}\"", bundle.Key(), path);
        return false;
    }
    view.SetPicture(std::move(picture));
    return true;
}

bool ShowSprite(Sprite& sprite, std::string_view atlas, std::string name) {
    ResourceManager& resources = ResourceManager::Instance();
    auto found = resources.LoadUIAtlas(kBUNDLE_NAME::Atlas, atlas);
    // The second loader is asked only when the first finds nothing.
    if (!found)
        found = resources.LoadNewUIAtlas(kBUNDLE_NAME::Atlas, atlas);
    if (!found) {
        Log::Warning("There is no atlas \"{}\" for the sprite \"{}\"", atlas, name);
        return false;
    }
    sprite.SetAtlas(std::move(found));
    sprite.SetSpriteName(std::move(name));
    // True means that the atlas was found. A name that it lacks still gives true, and the sprite
    // then draws nothing; Sprite::IsMissing tells the two apart.
    return true;
}

void ShowToast(int bundleTextId) {
    ShowToast(BundleText(bundleTextId));
}

void ShowToast(std::string text) {
    // Without a toast from the pool the text is dropped.
    if (auto* toast = PoolManager::Instance().Pop<UIToast>())
        toast->Show(std::move(text));
}

// When there is no popup, neither action is ever called, so nothing that must happen should depend
// on the answer alone.
void Ask(std::string question, Action onConfirm, Action onCancel, const PopupOptions& options) {
    if (UIPopup* popup = PreparePopup(std::move(question), std::move(onConfirm), options)) {
        popup->UpdateCancelBtn(true, std::move(onCancel), options.cancel, options.isBundle);
        popup->Show();
    }
}

void Tell(std::string message, Action onConfirm, const PopupOptions& options) {
    if (UIPopup* popup = PreparePopup(std::move(message), std::move(onConfirm), options))
        popup->Show();
}

void FadeThen(Action action) {
    // Unlike a question, the action is not lost when there is no fade: it then runs at once,
    // before this function returns.
    if (auto* fade = GameManager::Instance().PushAndGet<UIFade>())
        fade->SetCallback(std::move(action));
    else
        Invoke(action);
}

// Only raises the event; the restart itself is up to whoever listens.
void RestartGame() {
    GameEvents::Instance().OnRestartRequested.Raise();
}
