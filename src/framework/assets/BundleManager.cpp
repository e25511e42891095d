/*
 * Runs the bundle work as a chain of callbacks: the index names a manifest, the manifest's bundles
 * are sorted into two queues by what the cache holds, and each queue becomes packets whose results
 * fill the map of loaded bundles. Shipped files run as routines of this object, one after another,
 * while server files go to DownloadManager. Both ways share the queues and the result callback, so
 * a new check first drops the work before it. Initialization has to come before the server calls,
 * since it sets their address and the version folder.
 */
#include "framework/assets/BundleManager.h"

#include "engine/assets/BundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "framework/net/DownloadPackets.h"
#include "framework/util/ExtensionManager.h"

#include <algorithm>
#include <limits>

namespace Yarrow8 {
namespace {

constexpr double kBytesPerMiB = 1024 * 1024;

// The slash at the end lets a caller append a bare file name.
std::string ShippedFolderAddress() {
    return FileUrl(App().GetResources().StreamingAssetsFolder() / "Android") + "/";
}

std::filesystem::path VersionFolder(int version) {
    return App().GetPlatform().DataFolder() / std::to_string(version);
}

/// A routine that keeps its packet alive.
Routine Run(std::shared_ptr<Packet> packet, Routine work) {
    // The packet is taken by value, so the coroutine's frame owns it until the work has ended.
    co_await work;
    packet->DisposePacket();
}

// Each name is later joined to an address, so a single bad one turns down the whole manifest. An
// empty manifest is turned down too.
bool IsUsable(const BundleManifest& manifest) {
    return !manifest.bundles.empty() &&
           std::ranges::all_of(manifest.bundles, IsBundleFileName, &BundleManifest::Bundle::name);
}

} // namespace

// The callback is dropped before the work is stopped, so disposal itself gives no answer.
void BundleManager::DisposeObject() {
    m_ResultAction = nullptr;
    DisposePacket();
    DisposeBundle();
    SingletonSceneObject::DisposeObject();
}

void BundleManager::DisposePacket() {
    StopWork();
    m_DownloadPacket.clear();
    m_LoadPacket.clear();
}

// The callback is moved out before it is called, so it may begin a new check from inside without
// its new callback being wiped out afterwards.
void BundleManager::ResError() {
    StopWork();
    Invoke(std::exchange(m_ResultAction, nullptr), kRESULT_TYPE::Error);
}

void BundleManager::StopWork() {
    StopAllRoutines();
    ExpireCallbacks();
    // The list is emptied before the loop, and a packet that nobody owns any more is skipped.
    // Packets are matched by address, so another one for the same bundle name is left alone.
    for (const std::weak_ptr<Packet>& handed : std::exchange(m_HandedOver, {})) {
        if (const auto packet = handed.lock())
            DownloadManager::Instance().DropWaitingPackets([&](const Packet& other) { return &other == packet.get(); });
    }
}

// The index and the manifest.

void BundleManager::BeginCheck(ResultCallback callback) {
    // Old work stops before the new callback is set, so no late answer of an earlier check reaches
    // it. Bundles already in memory stay.
    DisposePacket();
    m_BundleData = {};
    m_ResultAction = std::move(callback);
}

void BundleManager::ReqBundleDataFromLocal(std::string_view fileName, ResultCallback callback) {
    // Has to come before the packet is made: it expires the callbacks guarded so far, and the
    // packet's own would be among them.
    BeginCheck(std::move(callback));
    const auto packet = MakeIndexPacket(ShippedFolderAddress().append(fileName), &BundleManager::ReqManifestFromLocal);
    StartRoutine(Run(packet, packet->Execute()));
}

void BundleManager::Initialization(std::string_view uri, int bundleVersion) {
    m_URI = ExtensionManager::AppendLastSlash(uri);
    m_BundleVersion = bundleVersion;
}

void BundleManager::ReqBundleDataFromServer(std::string_view fileName, ResultCallback callback) {
    BeginCheck(std::move(callback));
    HandToDownloads(MakeIndexPacket(m_URI + std::string(fileName), &BundleManager::ReqManifestFromServer));
}

// The next step comes in as a member pointer, so that both sources share this reading of the
// index. A failed transfer and a text that does not parse end alike, in ResError.
std::shared_ptr<DownloadBasedPacket> BundleManager::MakeIndexPacket(std::string address,
                                                                    void (BundleManager::*next)()) {
    const auto onRead = [this, next](const std::string& error, const std::string& text) {
        const auto index = error.empty() ? ASSET_BUNDLE_DATA::ParseTo(text) : Failure{error};
        if (!index) {
            Log::Error("The bundle index cannot be read: {}", index.Error());
            ResError();
            return;
        }
        // Stored before the next step, which takes the manifest's name and hash from it.
        m_BundleData = *index;
        (this->*next)();
    };
    return std::make_shared<DownloadFilePacket>(std::move(address), Guarded(onRead));
}

std::shared_ptr<BundlePacket> BundleManager::MakeManifestPacket(const std::string& folderAddress) {
    const std::string& name = m_BundleData.MANIFEST_NAME;
    // ParseTo has already turned down a malformed hash, so value_or only unwraps here.
    auto packet = std::make_shared<DownloadBundlePacket>(name, Hash128::Parse(m_BundleData.HASH).value_or(Hash128{}));
    packet->SetPath(folderAddress + name);
    packet->SetResultCallback(Guarded(std::bind_front(&BundleManager::ResManifest, this)));
    return packet;
}

void BundleManager::ReqManifestFromLocal() {
    const auto packet = MakeManifestPacket(ShippedFolderAddress());
    StartRoutine(Run(packet, packet->Load()));
}

void BundleManager::ReqManifestFromServer() {
    auto packet = MakeManifestPacket(m_URI);
    // Notes the manifest's address under its name in the version folder, where
    // GetCachingBundleInfo can read it back. A failure is only logged, as the download does not
    // need the note.
    const Status noted = WriteFile(VersionFolder(m_BundleVersion) / packet->GetBundleName(), packet->GetPath());
    if (!noted)
        Log::Warning("The manifest's address was not noted: {}", noted.Error());
    HandToDownloads(std::move(packet));
}

void BundleManager::ResManifest(const std::string& name, const Bundle& bundle) {
    // A bundle that loads but holds no usable manifest is treated like a failed load, so its
    // cached copy is cleared as well.
    const auto manifest = bundle ? bundle->Load<BundleManifest>(BundleManifest::kAssetName) : nullptr;
    if (!manifest || !IsUsable(*manifest)) {
        FailOnBundle(name);
        return;
    }

    for (const auto& [bundleName, hash] : manifest->bundles) {
        if (App().GetBundleCache().IsCached(bundleName, hash))
            m_LoadPacket.push_back(std::make_shared<AssetBundleLoadPacket>(bundleName, hash));
        else
            m_DownloadPacket.push_back(std::make_shared<DownloadBundlePacket>(bundleName, hash));
    }
    // IsUsable has turned down an empty manifest, so no downloads means that all is cached. With
    // five bundles of which two are cached, three are queued to download and two to load, which
    // gives NeedToPart.
    if (m_DownloadPacket.empty())
        Invoke(m_ResultAction, kRESULT_TYPE::None);
    else
        Invoke(m_ResultAction, m_LoadPacket.empty() ? kRESULT_TYPE::NeedToAll : kRESULT_TYPE::NeedToPart);
}

// The chains.

void BundleManager::ReqBundleDownloadFromLocal(const ProgressCallback& progress) {
    StartLocalChain(m_DownloadPacket, progress);
}

void BundleManager::ReqBundleLoadFromLocal() {
    StartLocalChain(m_LoadPacket, nullptr);
}

// Takes one packet and goes on from its answer, so bundles load one at a time. With three in the
// queue this runs four times, and the last run finds it empty.
void BundleManager::StartLocalChain(Queue& queue, const ProgressCallback& progress) {
    if (queue.empty())
        return;
    const auto packet = TakeNext(queue, ShippedFolderAddress(), progress);
    // Guarded apart from the answer, which may well end the chain.
    const auto goOn = Guarded([this, &queue, progress] { StartLocalChain(queue, progress); });
    // A failed bundle reaches ResError inside the first call, which expires goOn and leaves the
    // rest of the queue untaken.
    packet->SetResultCallback(Guarded([this, goOn](const std::string& name, const Bundle& bundle) {
        ResBundleDownload(name, bundle);
        goOn();
    }));
    // Load is run instead of Execute, so the packet ends with its answer, without the pauses of
    // DownloadBundlePacket.
    StartRoutine(Run(packet, packet->Load()));
}

void BundleManager::ReqBundleDownloadFromServer(const ProgressCallback& progress) {
    // The names are read before the chain starts, since that empties the queue.
    for (const auto& packet : m_DownloadPacket)
        App().GetBundleCache().ClearAllVersions(packet->GetBundleName());
    StartServerChain(m_DownloadPacket, progress);
}

void BundleManager::ReqBundleLoadFromServer(const ProgressCallback& progress) {
    StartServerChain(m_LoadPacket, progress);
}

// Hands over the whole queue in one go, so its count is 0 on return. If a bundle fails, StopWork
// takes back those still waiting.
void BundleManager::StartServerChain(Queue& queue, const ProgressCallback& progress) {
    while (!queue.empty()) {
        auto packet = TakeNext(queue, m_URI, progress);
        packet->SetResultCallback(Guarded(std::bind_front(&BundleManager::ResBundleDownload, this)));
        HandToDownloads(std::move(packet));
    }
}

// The queue must not be empty, which both callers check. A packet gets its path only here, because
// the source is not known until a chain starts.
std::shared_ptr<BundlePacket> BundleManager::TakeNext(Queue& queue, const std::string& folderAddress,
                                                      const ProgressCallback& progress) {
    auto packet = std::move(queue.front());
    queue.pop_front();
    packet->SetPath(folderAddress + packet->GetBundleName());
    if (progress)
        packet->SetProgressCallback(Guarded(progress));
    return packet;
}

void BundleManager::HandToDownloads(std::shared_ptr<DownloadBasedPacket> packet) {
    // Noted before the move, which leaves the pointer empty. The list is weak and keeps no packet
    // alive.
    m_HandedOver.push_back(packet);
    DownloadManager::Instance().AddPacket(std::move(packet));
}

void BundleManager::ResBundleDownload(const std::string& name, const Bundle& bundle) {
    if (!bundle) {
        FailOnBundle(name);
        return;
    }
    // The key is in lower case to match BundleName::Key, however the manifest spells the name. It
    // is stored before the answer, so the callback can already use the bundle.
    m_DicBundle[ToLower(name)] = bundle;
    Invoke(m_ResultAction, kRESULT_TYPE::ProceedToTheNext);
}

void BundleManager::FailOnBundle(const std::string& name) {
    // The cached copy may be what is wrong, and without it a retry fetches a fresh one.
    const bool cleared = App().GetBundleCache().ClearAllVersions(name);
    Log::Error("[ Y8BundleManager]::ResBundleDownload ] {}, Clear Bundle = {}", name, cleared ? "True" : "False");
    // Comes last, as the callback may start a retry at once, and the bad copy has to be gone by
    // then.
    ResError();
}

// Queries.

std::string BundleManager::GetCachingBundleInfo(int version, std::string_view fileName) {
    if (!IsBundleFileName(fileName))
        return {};
    const Result<std::string> text = ReadFile(VersionFolder(version) / fileName);
    return text ? *text : std::string();
}

void BundleManager::ClearCache(int version) {
    if (version == 0)
        return;
    // With an error code remove_all reports instead of throwing, and a folder that does not exist
    // is no error.
    std::error_code error;
    std::filesystem::remove_all(VersionFolder(version), error);
    if (error)
        Log::Warning("The folder of bundle version {} was not deleted: {}", version, error.message());
}

double BundleManager::GetDownloadSize() const {
    double bytes = 0;
    for (const double size : KnownDownloadSizes())
        bytes += size;
    // Bundles that the index lacks add nothing. Sizes of 1,572,864 and 524,288 bytes give 2.0.
    return bytes / kBytesPerMiB;
}

std::vector<int> BundleManager::GetDownloadSizes() const {
    std::vector<int> sizes;
    // A cast from a double outside the range of int is undefined, so larger sizes stop at the
    // greatest int.
    for (const double size : KnownDownloadSizes())
        sizes.push_back(static_cast<int>(std::clamp<double>(size, 0, std::numeric_limits<int>::max())));
    // With three downloads of which the index knows only the second, at 700 bytes, this gives 700,
    // 0, 0. Positions match the queue only when the index has every size.
    sizes.resize(m_DownloadPacket.size());
    return sizes;
}

std::vector<double> BundleManager::KnownDownloadSizes() const {
    std::vector<double> sizes;
    for (const auto& packet : m_DownloadPacket) {
        const auto entry = m_BundleData.BUNDLE_SIZE.find(packet->GetBundleName());
        if (entry != m_BundleData.BUNDLE_SIZE.end())
            sizes.push_back(entry->second);
    }
    return sizes;
}

} // namespace Yarrow8
