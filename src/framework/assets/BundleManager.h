#pragma once

#include "engine/assets/AssetArchive.h"
#include "framework/assets/BundleIndex.h"
#include "framework/assets/BundleName.h"
#include "framework/assets/BundlePackets.h"

#include <deque>

namespace Yarrow8 {

/// Brings the bundles into the cache and into memory, from the files that ship with the game or from a server.
///
/// First ask for the index, which sorts the bundles into downloads and loads; then run those two chains. Every answer
/// goes to the callback given with the index, in a later frame. It may dispose the manager or ask again.
class BundleManager : public SingletonSceneObject<BundleManager> {
public:
    enum class kRESULT_TYPE {
        None,             ///< After the index: every bundle is cached.
        NeedToAll,        ///< After the index: none is.
        NeedToPart,       ///< After the index: some are.
        ProceedToTheNext, ///< One more bundle is in memory. Nothing marks the last, so count them.
        Error,            ///< The work has stopped, and no answer follows.
    };
    BOOST_DESCRIBE_NESTED_ENUM(kRESULT_TYPE, None, NeedToAll, NeedToPart, ProceedToTheNext, Error)
    using ResultCallback = std::function<void(kRESULT_TYPE)>;
    using ProgressCallback = Packet::ProgressCallback;

    static constexpr std::string_view kIndexFileName = "BundleData.json";

    void DisposeObject() override;

    void ReqBundleDataFromLocal(std::string_view fileName, ResultCallback callback);
    /// The progress is that of the bundle in work.
    void ReqBundleDownloadFromLocal(const ProgressCallback& progress = {});
    void ReqBundleLoadFromLocal();

    using SingletonSceneObject::Initialization;
    /// Names the server's folder for this version of the bundles.
    void Initialization(std::string_view uri, int bundleVersion);
    void ReqBundleDataFromServer(std::string_view fileName, ResultCallback callback);
    void ReqBundleDownloadFromServer(const ProgressCallback& progress = {});
    void ReqBundleLoadFromServer(const ProgressCallback& progress = {});
    /// A note in that version's folder of the data folder; empty when there is none.
    static std::string GetCachingBundleInfo(int version, std::string_view fileName);
    /// Deletes that folder. Version 0 is the shipped one, and has none.
    static void ClearCache(int version);

    /// Ask these before starting a chain, which empties its queue.
    int GetDownloadPacketCount() const { return static_cast<int>(m_DownloadPacket.size()); }
    int GetLoadPacketCount() const { return static_cast<int>(m_LoadPacket.size()); }
    /// In MiB.
    double GetDownloadSize() const;
    std::string GetDownloadSizeToString() const { return Format("{0:F2}", GetDownloadSize()); }
    /// In bytes, one for each download. Sizes that the index lacks are zeros at the end.
    std::vector<int> GetDownloadSizes() const;

    bool HasBundle(const BundleName& bundle) const { return m_DicBundle.contains(bundle.Key()); }
    /// Null when the bundle is not in memory or lacks it.
    template <Asset T>
    std::shared_ptr<const T> LoadBundleObject(const BundleName& bundle, std::string_view fileName) const {
        const auto loaded = m_DicBundle.find(bundle.Key());
        return loaded == m_DicBundle.end() ? nullptr : loaded->second->Load<T>(fileName);
    }

    /// Stops the work under way and empties both queues.
    void DisposePacket();
    void DisposeBundle() { m_DicBundle.clear(); }
    /// Stops the work under way, answers Error and forgets the callback.
    void ResError();

private:
    using Queue = std::deque<std::shared_ptr<BundlePacket>>;
    using Bundle = BundlePacket::Bundle;

    void BeginCheck(ResultCallback callback);
    void StopWork();
    std::shared_ptr<DownloadBasedPacket> MakeIndexPacket(std::string address, void (BundleManager::*next)());
    std::shared_ptr<BundlePacket> MakeManifestPacket(const std::string& folderAddress);
    void ReqManifestFromLocal();
    void ReqManifestFromServer();
    void ResManifest(const std::string& name, const Bundle& bundle);
    void ResBundleDownload(const std::string& name, const Bundle& bundle);
    void FailOnBundle(const std::string& name);
    void StartLocalChain(Queue& queue, const ProgressCallback& progress);
    void StartServerChain(Queue& queue, const ProgressCallback& progress);
    std::shared_ptr<BundlePacket> TakeNext(Queue& queue, const std::string& folderAddress,
                                           const ProgressCallback& progress);
    void HandToDownloads(std::shared_ptr<DownloadBasedPacket> packet);
    std::vector<double> KnownDownloadSizes() const;

    ASSET_BUNDLE_DATA m_BundleData;
    ResultCallback m_ResultAction;
    int m_BundleVersion = 0;
    std::string m_URI;
    Queue m_DownloadPacket;
    Queue m_LoadPacket;
    /// The packets given to DownloadManager, so that they can be taken back.
    std::vector<std::weak_ptr<Packet>> m_HandedOver;
    std::map<std::string, Bundle, std::less<>> m_DicBundle;
};

} // namespace Yarrow8
