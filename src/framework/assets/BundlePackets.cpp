/*
 * Loads a bundle by polling the cache's request once a frame, then hands the result to the
 * callback. Both Execute forms wrap Load, so the callback has run before they send their closing
 * progress; after a failure they send none.
 */
#include "framework/assets/BundlePackets.h"

#include "engine/assets/BundleCache.h"
#include "engine/base/Log.h"

namespace Yarrow8 {

void BundlePacket::DisposePacket() {
    DownloadBasedPacket::DisposePacket();
    m_ResultCallback = nullptr;
}

Routine BundlePacket::Load() {
    const BundleVersion version{m_BundleName, m_Hash, m_CRC};
    const std::shared_ptr<BundleRequest> request = App().GetBundleCache().Load(GetPath(), version);
    for (bool ended = false; !ended;) {
        // Waits before the first poll, so the callback cannot run inside the call that started the
        // load.
        co_await NextFrame{};
        ended = request->Poll();
        InvokeProgress(request->Progress());
    }
    m_HasLoaded = request->Bundle() != nullptr;
    if (!m_HasLoaded)
        Log::Warning("The bundle \"{}\" did not load: {}", m_BundleName, request->Error());
    Invoke(m_ResultCallback, m_BundleName, request->Bundle());
}

Routine DownloadBundlePacket::Execute() {
    Routine load = Load();
    co_await load;
    if (!HasLoaded())
        co_return;
    co_await Seconds{0.5F};
    InvokeProgress(1);
    co_await Seconds{1};
}

Routine AssetBundleLoadPacket::Execute() {
    Routine load = Load();
    co_await load;
    if (HasLoaded())
        InvokeProgress(1);
}

} // namespace Yarrow8
