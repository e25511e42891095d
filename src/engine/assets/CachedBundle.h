#pragma once

#include "engine/assets/AssetArchive.h"

namespace Engine {

/// Marks a file of the bundle cache as checked against its hash, until anything writes to it.
void SealCachedBundle(const std::filesystem::path& file);

/// Opens a file of the bundle cache. A sealed one is not hashed again, which keeps later starts quick.
Result<std::shared_ptr<AssetArchive>> OpenCachedBundle(const std::filesystem::path& file, const Hash128& hash);

} // namespace Engine
