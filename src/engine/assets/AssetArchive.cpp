/*
 * Looks up assets in a zip file by path and kind, and shares each one for as long as a caller
 * holds it. Load first checks the extension and the entry, then the table of assets in use, and
 * only then has the AssetReader of that kind read the entry. The table holds weak references, so
 * the archive itself keeps no asset alive.
 */
#include "engine/assets/AssetArchive.h"

#include "engine/assets/AssetReaders.h"
#include "engine/assets/ZipReader.h"

#include <algorithm>

namespace Engine {

template <Asset T>
std::span<const std::string_view> ExtensionsOf() {
    return AssetReader<T>::kExtensions;
}

Result<std::shared_ptr<AssetArchive>> AssetArchive::Open(const std::filesystem::path& file, Action onDamaged) {
    auto zip = ZipReader::Open(file, std::move(onDamaged));
    if (!zip)
        return Failure{zip.Error()};
    return std::make_shared<AssetArchive>(std::move(*zip));
}

bool AssetArchive::Contains(std::string_view path) const {
    return m_Zip->Contains(std::string(path));
}

std::vector<std::string> AssetArchive::Paths() const {
    return m_Zip->Paths();
}

template <Asset T>
std::shared_ptr<const T> AssetArchive::Load(std::string_view path) {
    const auto isOfKind = [path](std::string_view extension) { return path.ends_with(extension); };
    if (std::ranges::none_of(ExtensionsOf<T>(), isOfKind) || !Contains(path))
        return nullptr;

    // The kind is part of the key because one path can be loaded as two kinds: a .json file may be
    // a TextAsset or an Atlas. That also makes the cast from void below valid. Paths that fail the
    // checks above add no slot.
    std::weak_ptr<const void>& slot = m_InUse[{typeid(T), std::string(path)}];
    if (const auto shared = slot.lock())
        return std::static_pointer_cast<const T>(shared);

    const Result<std::shared_ptr<const T>> asset = AssetReader<T>::Read({m_Zip, std::string(path)});
    if (!asset) {
        // The slot stays empty after a failure, so the next Load of this path reads the entry
        // again.
        m_Zip->ReportDamage(path, asset.Error());
        return nullptr;
    }
    slot = *asset;
    return *asset;
}

#define INSTANTIATE_FOR(Kind)                                                                                          \
    template std::span<const std::string_view> ExtensionsOf<Kind>();                                                   \
    template std::shared_ptr<const Kind> AssetArchive::Load<Kind>(std::string_view);
// The templates are defined in this source file, so a kind missing from this list would compile
// elsewhere but fail to link.
INSTANTIATE_FOR(TextAsset)
INSTANTIATE_FOR(Picture)
INSTANTIATE_FOR(Atlas)
INSTANTIATE_FOR(AudioClip)
INSTANTIATE_FOR(VideoClip)
INSTANTIATE_FOR(BundleManifest)
#undef INSTANTIATE_FOR

} // namespace Engine
