#pragma once

#include "engine/base/Digest.h"
#include "engine/base/Result.h"

#include <filesystem>
#include <functional>

namespace Pack {

/// Finished PNGs on disk, by a hash of all that went into them. Any number of threads and processes may share it,
/// and deleting it only costs time.
class ArtCache {
public:
    using Maker = std::function<Engine::Result<std::string>()>;

    explicit ArtCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// The PNG that was kept under the key, or else a newly made one.
    Engine::Result<std::string> Get(const Engine::Hash128& key, const Maker& make) const;

private:
    std::filesystem::path m_Folder;
};

} // namespace Pack
