/*
 * Saves a picture to the gallery in two stages. A routine first makes sure that storage may be
 * used, asking the player if need be; then Save hands the picture to Java as a bitmap and reports
 * the outcome in a toast. m_IsCheckPermission spans the routine, so that only one request runs at
 * a time.
 */
#include "services/device/SaveImageManager.h"

#include "framework/Shortcuts.h"
#include "framework/core/GameManager.h"
#include "player/GameTime.h"
#include "services/device/Android.h"

namespace Quillmoth {
namespace {

constexpr int kTextNeedsPermission = 1000002;
constexpr int kTextRefused = 1000003;
constexpr int kTextSaved = 1000004;
constexpr int kTextNotSaved = 1000005;
constexpr int kNewTaskFlag = 0x10000000;
/// Long enough for the phone's question to take the focus; no frame runs until it has been answered.
constexpr Seconds kTimeToAsk{0.2F};

} // namespace

void SaveImageManager::SaveImageToGallery(std::shared_ptr<const Picture> picture) {
    // The lambda shares ownership of the picture, which keeps it alive over the frames that the
    // permission check takes. A null picture, or a call during a running check, is dropped without
    // a message.
    if (picture && !m_IsCheckPermission)
        StartRoutine(CheckPermissionCoroutine([picture = std::move(picture)] { Save(*picture); }));
}

Routine SaveImageManager::CheckPermissionCoroutine(Action onGranted) {
    m_IsCheckPermission = true;
    co_await NextFrame{};
    if (!Android::MayUseStorage()) {
        Android::AskForStorage();
        co_await kTimeToAsk;
    }

    // The permission is looked up again because the request itself brings back no answer.
    if (Android::MayUseStorage())
        Invoke(onGranted);
    else
        Ask(BundleText(kTextNeedsPermission), OpenAppSetting, [] { ShowToast(kTextRefused); },
            {.back = PopupOptions::Back::Ignored});
    // Reached after the save has run, or once the popup has been requested; the player's choice in
    // it is not awaited.
    m_IsCheckPermission = false;
}

void SaveImageManager::OpenAppSetting() {
    const JavaObject activity = Android::Activity();
    const auto package = JavaResult<std::string>(Android::Java().Call(activity, "getPackageName", {}));
    if (!package)
        return;
    // Gives an address made of the word "package", a colon and this app's package name, which
    // tells the settings which app to show. The null object is the unused fragment.
    const JavaObject address = Android::CallStatic("android.net.Uri", "fromParts", {"package", *package, JavaObject{}});
    const Result<JavaObject> intent =
        Android::Java().NewObject("android.content.Intent", {"android.settings.APPLICATION_DETAILS_SETTINGS", address});
    if (!intent)
        return;
    Android::Call(*intent, "addCategory", {"android.intent.category.DEFAULT"});
    Android::Call(*intent, "setFlags", {kNewTaskFlag});
    Android::Call(activity, "startActivity", {*intent});
}

JavaObject SaveImageManager::Texture2DToAndroidBitmap(const Picture& picture) {
    const auto pixels = picture.Pixels();
    if (!pixels)
        return {};
    // The pixels travel as a PNG in a byte array, which Java decodes from offset 0 over its full
    // length.
    const std::string png = EncodePng(*pixels);
    return Android::CallStatic("android.graphics.BitmapFactory", "decodeByteArray",
                               {JavaBytes(png.begin(), png.end()), 0, static_cast<int>(png.size())});
}

void SaveImageManager::Save(const Picture& picture) {
    GameManager::Instance().Show<UINetworkProgress>();
    const JavaObject bitmap = Texture2DToAndroidBitmap(picture);
    const JavaObject resolver = Android::Call(Android::Activity(), "getContentResolver");
    const auto address = JavaResult<std::string>(Android::Java().CallStatic(
        kAOS_SAVE_IMAGE_PATH, "insertImage", {resolver, bitmap, "GlimmerVault", std::to_string(GameTime::Now())}));
    // The insertion counts as done only if it returned a non-empty address. OnSaveResult also
    // hides the progress display shown above, so it must be reached on every path.
    OnSaveResult(address && !address->empty() ? "Success" : "Error");
}

void SaveImageManager::OnSaveResult(std::string_view result) {
    GameManager::Instance().Hide<UINetworkProgress>();
    // Any other text hides the progress display without a toast.
    if (result == "Success")
        ShowToast(kTextSaved);
    else if (result == "Error")
        ShowToast(kTextNotSaved);
}

} // namespace Quillmoth
