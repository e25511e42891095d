/*
 * Receives a bundle piece by piece, writing it to the cache and updating both checksums at once,
 * so the whole file is never gathered in memory here. Finish then checks the result, commits the
 * file, seals it and opens it, in that order.
 */
#include "engine/assets/BundleDownload.h"

#include "engine/assets/CachedBundle.h"
#include "engine/net/WebClient.h"

namespace Engine {

// The response is the last member declared and so the first destroyed, while the writer and the
// hasher that the sink uses still exist.
BundleDownload::BundleDownload(WebClient& web, const std::string& address, BundleVersion version,
                               std::filesystem::path file)
    : m_Version(std::move(version)), m_File(std::move(file)), m_Writer(m_File) {
    // The sink cannot outlive this: the request is cancelled with the response, which only this holds.
    m_Response = web.Send({.url = address, .sink = [this](std::string_view bytes) { Receive(bytes); }});
}

void BundleDownload::Receive(std::string_view bytes) {
    m_Writer.Append(bytes);
    m_Hasher.Add(bytes);
    // The checksum so far is passed back in, so the pieces add up to that of the whole file.
    m_Crc = Crc32(bytes, m_Crc);
}

Result<std::shared_ptr<AssetArchive>> BundleDownload::Finish() {
    if (!m_Response->error.empty())
        return Failure{"cannot fetch the bundle " + m_Version.name + ": " + m_Response->error};
    // Nothing is committed before this check. The hash must always match, the CRC only when it is
    // not 0.
    if (m_Hasher.Finish() != m_Version.hash || (m_Version.crc != 0 && m_Version.crc != m_Crc))
        return Failure{"the bundle " + m_Version.name + " arrived damaged or in another version"};
    if (const Status written = m_Writer.Commit(Durability::Cached); !written)
        return Failure{written.Error()};
    // Sealed only after the commit, since writing would replace the seal. Opening can then skip
    // hashing the file again.
    SealCachedBundle(m_File);
    return OpenCachedBundle(m_File, m_Version.hash);
}

} // namespace Engine
