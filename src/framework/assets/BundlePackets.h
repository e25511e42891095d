#pragma once

#include "engine/base/Digest.h"
#include "framework/net/DownloadManager.h"

namespace Engine {
class AssetArchive;
} // namespace Engine

namespace Yarrow8 {

/// Brings one version of a bundle into memory through the cache, which fetches it from the path if it must.
class BundlePacket : public DownloadBasedPacket {
public:
    using Bundle = std::shared_ptr<AssetArchive>;
    /// The bundle is null on a failure.
    using ResultCallback = std::function<void(const std::string& bundleName, const Bundle& bundle)>;

    BundlePacket(std::string bundleName, const Hash128& hash) : m_BundleName(std::move(bundleName)), m_Hash(hash) {}

    void DisposePacket() override;

    const std::string& GetBundleName() const { return m_BundleName; }
    void SetHash(const Hash128& hash) { m_Hash = hash; }
    /// 0 is no check.
    void SetCRC(std::uint32_t crc) { m_CRC = crc; }
    void SetResultCallback(ResultCallback callback) { m_ResultCallback = std::move(callback); }

    /// Polls once a frame, from the next one on, and reports the result. The bundle then lives while somebody holds it.
    Routine Load();

protected:
    bool HasLoaded() const { return m_HasLoaded; }

private:
    std::string m_BundleName;
    Hash128 m_Hash;
    std::uint32_t m_CRC = 0;
    ResultCallback m_ResultCallback;
    bool m_HasLoaded = false;
};

/// For a bundle that is not cached. In a queue it lingers after its result, so that the player can follow the steps.
class DownloadBundlePacket : public BundlePacket {
public:
    using BundlePacket::BundlePacket;
    Routine Execute() override;
};

/// For a bundle that is cached.
class AssetBundleLoadPacket : public BundlePacket {
public:
    using BundlePacket::BundlePacket;
    Routine Execute() override;
};

} // namespace Yarrow8
