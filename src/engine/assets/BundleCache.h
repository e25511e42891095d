#pragma once

#include "engine/assets/AssetArchive.h"

namespace Engine {

class BundleDownload;
class WebClient;

/// One version of one bundle.
struct BundleVersion {
    std::string name;
    Hash128 hash;
    std::uint32_t crc = 0; ///< Of the whole file, checked when it is fetched; 0 for no check.
};

/// A bundle on its way into memory. Dropping the request cancels it and leaves the cache as it was.
class BundleRequest {
public:
    explicit BundleRequest(Result<std::shared_ptr<AssetArchive>> outcome);
    explicit BundleRequest(std::unique_ptr<BundleDownload> download);
    ~BundleRequest();

    /// Call it once a frame until it says that the request has ended. A cached bundle has ended from the start.
    bool Poll();
    /// From 0 to 1.
    float Progress() const;
    /// Empty unless the request has failed.
    const std::string& Error() const { return m_Error; }
    /// Null until the request has succeeded.
    const std::shared_ptr<AssetArchive>& Bundle() const { return m_Bundle; }

private:
    void End(Result<std::shared_ptr<AssetArchive>> outcome);

    std::unique_ptr<BundleDownload> m_Download;
    std::shared_ptr<AssetArchive> m_Bundle;
    std::string m_Error;
};

/// Keeps bundles on disk by name and hash, so that each version is fetched once.
class BundleCache {
public:
    BundleCache(std::filesystem::path folder, WebClient& web) : m_Folder(std::move(folder)), m_Web(web) {}

    bool IsCached(std::string_view name, const Hash128& hash) const;

    /// Opens the cached version, or else fetches it from a file:// or web address, checks it and keeps it.
    /// A cached version that is damaged fails; clear it and ask again.
    [[nodiscard]] std::shared_ptr<BundleRequest> Load(const std::string& address, const BundleVersion& version);

    /// Says whether there was any version to clear. Bundles in memory stay usable.
    bool ClearAllVersions(std::string_view name);

private:
    std::filesystem::path FileOf(std::string_view name, const Hash128& hash) const;

    std::filesystem::path m_Folder;
    WebClient& m_Web;
};

} // namespace Engine
