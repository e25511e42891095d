#pragma once

#include "engine/assets/Atlas.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/VideoClip.h"
#include "engine/base/Event.h"

#include <filesystem>
#include <span>
#include <typeindex>

namespace Engine {

class ZipReader;

/// An atlas in a bundle answers to both of these extensions.
inline constexpr std::string_view kTemplateExtension = ".json";
inline constexpr std::string_view kDataAssetExtension = ".asset";

/// What an archive can hold.
template <class T>
concept Asset = std::same_as<T, TextAsset> || std::same_as<T, Picture> || std::same_as<T, Atlas> ||
                std::same_as<T, AudioClip> || std::same_as<T, VideoClip> || std::same_as<T, BundleManifest>;

/// The file extensions of a kind of asset.
template <Asset T>
std::span<const std::string_view> ExtensionsOf();

/// A zip file of assets: a bundle, or the built-in resources. An asset is read when first asked for, shared while
/// anything holds it and freed afterwards. It stays usable when the archive has gone.
class AssetArchive {
public:
    /// Reads only the list of entries. `onDamaged` is called when one of them later turns out to be unreadable.
    static Result<std::shared_ptr<AssetArchive>> Open(const std::filesystem::path& file, Action onDamaged = {});

    explicit AssetArchive(std::shared_ptr<const ZipReader> zip) : m_Zip(std::move(zip)) {}

    bool Contains(std::string_view path) const;
    std::vector<std::string> Paths() const;

    /// The asset at a path with its extension. Null when there is none of that kind, and, with an error logged, when
    /// it is damaged.
    template <Asset T>
    std::shared_ptr<const T> Load(std::string_view path);

private:
    std::shared_ptr<const ZipReader> m_Zip;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> m_InUse;
};

} // namespace Engine
