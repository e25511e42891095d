#pragma once

#include "pack/Packing.h"

namespace Pack {

/// Writes the built-in resources, the bundles with their manifest and index, and the fonts. A file that would not
/// change is not touched.
void WriteOutput(Packing& packing, const std::filesystem::path& folder);

} // namespace Pack
