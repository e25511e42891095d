/*
 * Finds bundles in a folder on disk, or starts a download for those that are not there. Load
 * returns a request that is either ended from the start, for a cached file or a bad name, or owns
 * a download that Poll must drive to its end. Each bundle has a folder of its own name, with one
 * file per version, named by its hash.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/BundleDownload.h"
#include "engine/assets/CachedBundle.h"

namespace Engine {

BundleRequest::BundleRequest(Result<std::shared_ptr<AssetArchive>> outcome) {
    End(std::move(outcome));
}

BundleRequest::BundleRequest(std::unique_ptr<BundleDownload> download) : m_Download(std::move(download)) {}

BundleRequest::~BundleRequest() = default;

// The download is also the state: while it exists the request is running, and End removes it.
// Finish has returned before End destroys the download it ran on.
bool BundleRequest::Poll() {
    if (m_Download && m_Download->Response().done)
        End(m_Download->Finish());
    return !m_Download;
}

float BundleRequest::Progress() const {
    return m_Download ? m_Download->Response().progress : 1.0F;
}

void BundleRequest::End(Result<std::shared_ptr<AssetArchive>> outcome) {
    m_Download.reset();
    if (outcome)
        m_Bundle = std::move(*outcome);
    else
        m_Error = outcome.Error();
}

// The name becomes part of a path, so it is checked before FileOf is used, here and in Load.
bool BundleCache::IsCached(std::string_view name, const Hash128& hash) const {
    return IsPlainFileName(name) && FileExists(FileOf(name, hash));
}

std::shared_ptr<BundleRequest> BundleCache::Load(const std::string& address, const BundleVersion& version) {
    // ClearAllVersions deletes a whole folder by name, so there too a name that is not a plain
    // file name is refused before any path is built.
    if (!IsPlainFileName(version.name))
        return std::make_shared<BundleRequest>(Failure{"\"" + version.name + "\" cannot be the name of a bundle"});

    const std::filesystem::path file = FileOf(version.name, version.hash);
    if (FileExists(file))
        return std::make_shared<BundleRequest>(OpenCachedBundle(file, version.hash));
    return std::make_shared<BundleRequest>(std::make_unique<BundleDownload>(m_Web, address, version, file));
}

bool BundleCache::ClearAllVersions(std::string_view name) {
    if (!IsPlainFileName(name))
        return false;
    std::error_code error;
    const std::uintmax_t removed = std::filesystem::remove_all(m_Folder / name, error);
    // A missing folder gives 0, an empty one 1, and one with a single version 2.
    return !error && removed > 1; // The bundle's own folder counts as one.
}

std::filesystem::path BundleCache::FileOf(std::string_view name, const Hash128& hash) const {
    return m_Folder / name / hash.ToString();
}

} // namespace Engine
