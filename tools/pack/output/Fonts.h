#pragma once

#include "engine/base/Result.h"

#include <filesystem>

namespace Pack {

/// Puts a link to the installed font of that file name into the folder. The fonts are too large to copy.
Engine::Status LinkFont(const std::string& fileName, const std::filesystem::path& folder);

} // namespace Pack
