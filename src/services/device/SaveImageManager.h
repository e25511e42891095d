#pragma once

#include "engine/assets/Picture.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Singletons.h"

namespace Quillmoth {

/// Saves a picture to an Android phone's gallery, and tells the player how that went.
class SaveImageManager : public SingletonSceneObject<SaveImageManager> {
public:
    static constexpr std::string_view kAOS_SAVE_IMAGE_PATH = "android.provider.MediaStore$Images$Media";

    /// Does nothing while an earlier call still waits for its permission.
    void SaveImageToGallery(std::shared_ptr<const Picture> picture);
    /// Calls back once storage may be used; failing that it offers the phone's settings page.
    Routine CheckPermissionCoroutine(Action onGranted);
    static void OpenAppSetting();
    /// Null on a failure.
    static JavaObject Texture2DToAndroidBitmap(const Picture& picture);
    static void OnSaveResult(std::string_view result);

private:
    static void Save(const Picture& picture);

    bool m_IsCheckPermission = false;
};

} // namespace Quillmoth
