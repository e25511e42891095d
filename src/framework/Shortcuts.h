#pragma once

// One call for each thing that nearly every screen does.

#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "framework/Constants.h"
#include "framework/assets/BundleName.h"
#include "framework/core/Namespaces.h"
#include "framework/sound/SoundEffect.h"

namespace Engine {
class Sprite;
class TextureView;
} // namespace Engine

void PlaySound(kSOUND_EFFECT effect);
/// For a tap that confirms or opens, and for one that cancels or closes.
void PlayConfirmSound();
void PlayCancelSound();

/// A text of the bundle table, or of the local one, which is there before the bundles are.
std::string BundleText(int id);
std::string LocalText(int id);

/// The same with {0}, {1} ... filled in.
template <class First, class... Rest>
std::string BundleText(int id, const First& first, const Rest&... rest) {
    return Format(BundleText(id), first, rest...);
}
template <class First, class... Rest>
std::string LocalText(int id, const First& first, const Rest&... rest) {
    return Format(LocalText(id), first, rest...);
}

/// Shows a picture of a bundle, by its path with the extension, at the view's own size. A missing one is logged,
/// leaves the picture before it and gives false.
bool ShowPicture(TextureView& view, const BundleName& bundle, std::string_view path);
/// Shows a sprite of an atlas of the atlas bundle, at the widget's own size. A missing atlas is treated likewise.
bool ShowSprite(Sprite& sprite, std::string_view atlas, std::string name);

void ShowToast(int bundleTextId);
void ShowToast(std::string text);

/// How the shared popup is captioned, and what the Back key and a tap beside it do.
struct PopupOptions {
    enum class Back { Cancels, OnlyHides, Ignored };

    int confirm = Constants::kTEXT_CONFIRM;
    int cancel = Constants::kTEXT_CANCEL;
    bool isBundle = true; ///< False takes the captions from the local table.
    Back back = Back::Cancels;
};

/// Shows the shared popup with both buttons, in place of whatever it showed. It hides before an action runs.
void Ask(std::string question, Action onConfirm, Action onCancel = {}, const PopupOptions& options = {});
/// The same with the confirm button alone.
void Tell(std::string message, Action onConfirm = {}, const PopupOptions& options = {});

/// Fades to black and back, and runs the action at the darkest moment; at once when there can be no fade.
void FadeThen(Action action);

/// Closes every screen in the next frame and starts again from the title.
void RestartGame();
