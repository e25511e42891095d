#pragma once

#include "engine/assets/Atlas.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Picture.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/VideoClip.h"
#include "framework/assets/BundleName.h"
#include "framework/core/Singletons.h"

#include <map>

namespace Yarrow8 {

/// Finds assets by path, built in or in a loaded bundle. T is TextAsset, Picture, Atlas, AudioClip or VideoClip.
/// What is not there is null and is not logged, since some callers have a second choice.
class ResourceManager : public SingletonSceneObject<ResourceManager> {
public:
    void DisposeObject() override;

    void SetResourceLoadType(bool useBundles) { m_UsesBundles = useBundles; }
    void SetBundleTargetDirectory(std::string path) { m_BundleTargetDirectory = std::move(path); }
    void SetBundleAtlasDirectory(std::string path) { m_AtlasDirectory = std::move(path); }

    /// Built in, by a path without extension.
    template <class T>
    static std::shared_ptr<const T> LoadResource(std::string_view path);
    /// By a path with its extension. Null while bundles are off.
    template <class T>
    std::shared_ptr<const T> LoadBundleResource(const BundleName& bundle, std::string_view path) const;
    /// These two read a loaded bundle even while bundles are off.
    template <class T>
    static std::shared_ptr<const T> LoadBundle(const BundleName& bundle, std::string_view path,
                                               std::string_view extension);
    static std::optional<std::string> LoadBundleJson(const BundleName& bundle, std::string_view path);

    /// An atlas in its template form, kept from then on; and in its data form, which is not kept.
    std::shared_ptr<const Atlas> LoadUIAtlas(const BundleName& bundle, std::string_view atlasName);
    std::shared_ptr<const Atlas> LoadNewUIAtlas(const BundleName& bundle, std::string_view atlasName) const;
    void DisposeUIAtlas() { m_DicUIAtlas.clear(); }

    /// Also true while bundles are off.
    bool HasBundle(const BundleName& bundle) const;

    /// Reads a file that ships beside the game. The answer comes in a later frame, and is empty on a failure.
    void LoadStreamingAssetsToString(std::string_view path, std::function<void(const std::string&)> onRead);

private:
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> m_DicUIAtlas;
    bool m_UsesBundles = false;
    std::string m_BundleTargetDirectory;
    std::string m_AtlasDirectory;
};

} // namespace Yarrow8
