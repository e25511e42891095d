/*
 * Builds full asset paths and asks the built-in resources or BundleManager for them. The loaders
 * that need an instance obey the switch for bundles and use the directories set on it, so those
 * have to be set first. The static LoadBundle takes its root from AssetBundleConstants and passes
 * the switch by. Atlases in template form are remembered by name until DisposeUIAtlas, and shipped
 * text files are read by a routine.
 */
#include "framework/assets/ResourceManager.h"

#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "framework/assets/AssetBundleConstants.h"
#include "framework/assets/BundleManager.h"
#include "framework/net/DownloadPackets.h"

namespace Yarrow8 {
namespace {

Routine ReadText(std::string address, std::function<void(const std::string&)> onRead) {
    // The packet and onRead both live in this coroutine's frame, so the lambda may hold onRead by
    // reference. The error is dropped, and the caller gets the text alone.
    DownloadFilePacket packet(std::move(address),
                              [&onRead](const std::string& /*error*/, const std::string& text) { onRead(text); });
    Routine reading = packet.Execute();
    co_await reading;
}

} // namespace

void ResourceManager::DisposeObject() {
    DisposeUIAtlas();
    SingletonSceneObject::DisposeObject();
}

template <class T>
std::shared_ptr<const T> ResourceManager::LoadResource(std::string_view path) {
    return App().GetResources().Load<T>(path);
}

template <class T>
std::shared_ptr<const T> ResourceManager::LoadBundleResource(const BundleName& bundle, std::string_view path) const {
    if (!m_UsesBundles)
        return nullptr;
    return BundleManager::Instance().LoadBundleObject<T>(bundle, m_BundleTargetDirectory + std::string(path));
}

template <class T>
std::shared_ptr<const T> ResourceManager::LoadBundle(const BundleName& bundle, std::string_view path,
                                                     std::string_view extension) {
    const std::string& root = AssetBundleConstants::Instance().BundleTargetDirectory;
    // The parts are joined with nothing between them, so the root has to end in a slash and the
    // extension begin with its dot: "a/b" and ".json" give "a/b.json" behind the root.
    return BundleManager::Instance().LoadBundleObject<T>(bundle, Format("{0}{1}{2}", root, path, extension));
}

// Made here for each kind of asset, so that the archives' headers stay out of every screen.
#define INSTANTIATE_LOADERS(T)                                                                                         \
    template std::shared_ptr<const T> ResourceManager::LoadResource(std::string_view);                                 \
    template std::shared_ptr<const T> ResourceManager::LoadBundleResource(const BundleName&, std::string_view) const;  \
    template std::shared_ptr<const T> ResourceManager::LoadBundle(const BundleName&, std::string_view, std::string_view)
// A further kind of asset needs its own line here, or code that loads it will not link.
INSTANTIATE_LOADERS(Atlas);
INSTANTIATE_LOADERS(AudioClip);
INSTANTIATE_LOADERS(Picture);
INSTANTIATE_LOADERS(TextAsset);
INSTANTIATE_LOADERS(VideoClip);

std::optional<std::string> ResourceManager::LoadBundleJson(const BundleName& bundle, std::string_view path) {
    const auto asset = LoadBundle<TextAsset>(bundle, path, ".json");
    return asset ? std::optional(asset->text) : std::nullopt;
}

std::shared_ptr<const Atlas> ResourceManager::LoadUIAtlas(const BundleName& bundle, std::string_view atlasName) {
    // The name alone is the key, so for a known atlas neither the bundle nor the switch is looked
    // at.
    if (const auto known = m_DicUIAtlas.find(atlasName); known != m_DicUIAtlas.end())
        return known->second;
    auto atlas =
        LoadBundleResource<Atlas>(bundle, Format("{0}/{1}{2}", m_AtlasDirectory, atlasName, kTemplateExtension));
    // A null is not kept, so a later call tries again, perhaps with the bundle loaded by then.
    if (atlas)
        m_DicUIAtlas.emplace(atlasName, atlas);
    return atlas;
}

std::shared_ptr<const Atlas> ResourceManager::LoadNewUIAtlas(const BundleName& bundle,
                                                             std::string_view atlasName) const {
    return LoadBundleResource<Atlas>(bundle, Format("{0}/{1}{2}", m_AtlasDirectory, atlasName, kDataAssetExtension));
}

bool ResourceManager::HasBundle(const BundleName& bundle) const {
    return !m_UsesBundles || BundleManager::Instance().HasBundle(bundle);
}

void ResourceManager::LoadStreamingAssetsToString(std::string_view path,
                                                  std::function<void(const std::string&)> onRead) {
    if (!onRead)
        return;
    const std::string folder = FileUrl(App().GetResources().StreamingAssetsFolder());
    // Format makes a string of its own, so the routine does not depend on the caller's view of the
    // path.
    StartRoutine(ReadText(Format("{0}/{1}", folder, path), std::move(onRead)));
}

} // namespace Yarrow8
