#pragma once

#include "framework/core/Singletons.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Quillmoth {

/// The front of the Android plug-in that hands a picture to Instagram. Elsewhere the app counts as not installed.
class ShareInstagram : public SingletonSceneObject<ShareInstagram> {
public:
    enum class kPOST_RESULT { Success, Cancel, Error, NotFoundApp, NoPermission };
    BOOST_DESCRIBE_NESTED_ENUM(kPOST_RESULT, Success, Cancel, Error, NotFoundApp, NoPermission)
    using PostCallback = std::function<void(kPOST_RESULT)>;

    static constexpr std::string_view kPluginClass = "com.quillmoth.shareplugin.Plugin";

    void DisposeObject() override {}

    /// A refusal is answered inside the call, the player's choice much later.
    void Post(const Picture& picture, PostCallback callback);
    static bool IsInstalledApp();
    static bool IsPermission();

    /// The plug-in sends its answer to this object by name.
    bool OnMessage(std::string_view method, std::string_view text) override;
    void OnPostResult(std::string_view result);

private:
    void DeleteImage();

    PostCallback m_PostCallback;
    std::string m_TmpImagePath;
};

} // namespace Quillmoth
