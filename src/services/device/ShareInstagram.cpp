/*
 * Shares a picture by writing it to a temporary PNG and giving the plug-in its path. Post answers
 * at once if the app or the permission is missing; otherwise the callback is kept until OnMessage
 * brings the plug-in's answer. The file has to outlive Post, so it is deleted on that answer, on a
 * failure or before the next post.
 */
#include "services/device/ShareInstagram.h"

#include "engine/assets/Picture.h"
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "framework/util/DateTime.h"
#include "services/device/Android.h"

namespace Quillmoth {

void ShareInstagram::Post(const Picture& picture, PostCallback callback) {
    if (!IsInstalledApp()) {
        Invoke(callback, kPOST_RESULT::NotFoundApp);
        return;
    }
    if (!IsPermission()) {
        Android::AskForStorage();
        Invoke(callback, kPOST_RESULT::NoPermission);
        return;
    }

    m_PostCallback = std::move(callback);
    // Must come before the path is replaced, or the file of an unanswered post would stay behind.
    DeleteImage();
    m_TmpImagePath = App().GetPlatform().DataFolder() / (std::to_string(DateTime::Now().Milliseconds()) + ".png");
    const auto pixels = picture.Pixels();
    if (pixels && WriteFile(m_TmpImagePath, EncodePng(*pixels), Durability::Cached) &&
        Android::Java().CallStatic(kPluginClass, "ShareWithInstagram", {Android::Activity(), m_TmpImagePath}))
        return;
    DeleteImage();
    Invoke(m_PostCallback, kPOST_RESULT::NoPermission);
}

bool ShareInstagram::IsInstalledApp() {
    const JavaObject packages = Android::Call(Android::Activity(), "getPackageManager");
    return static_cast<bool>(Android::Call(packages, "getLaunchIntentForPackage", {"com.instagram.android"}));
}

bool ShareInstagram::IsPermission() {
    return Android::MayUseStorage();
}

bool ShareInstagram::OnMessage(std::string_view method, std::string_view text) {
    if (method != "OnPostResult")
        return false;
    OnPostResult(text);
    return true;
}

void ShareInstagram::OnPostResult(std::string_view result) {
    DeleteImage();
    // Accepts Success, Cancel and Error, the first three values; the other two are answers that
    // Post gives itself.
    if (const auto answer = EnumFromName<kPOST_RESULT>(result); answer && *answer <= kPOST_RESULT::Error)
        Invoke(m_PostCallback, *answer);
}

void ShareInstagram::DeleteImage() {
    std::error_code ignored;
    // The path is emptied as it is taken, so a repeated call removes nothing, and the error code
    // keeps a missing file from throwing.
    std::filesystem::remove(std::exchange(m_TmpImagePath, {}), ignored);
}

} // namespace Quillmoth
