#pragma once

#include "engine/assets/BundleCache.h"
#include "engine/base/FileWriter.h"
#include "engine/net/WebRequest.h"

namespace Engine {

/// Streams a bundle into its place in the cache, checking it on the way.
class BundleDownload {
public:
    BundleDownload(WebClient& web, const std::string& address, BundleVersion version, std::filesystem::path file);

    const WebResponse& Response() const { return *m_Response; }
    /// Once the response is done: keeps the file and opens it, if it is the version that was asked for.
    Result<std::shared_ptr<AssetArchive>> Finish();

private:
    void Receive(std::string_view bytes);

    BundleVersion m_Version;
    std::filesystem::path m_File;
    FileWriter m_Writer;
    Hasher m_Hasher;
    std::uint32_t m_Crc = 0;
    std::shared_ptr<const WebResponse> m_Response;
};

} // namespace Engine
