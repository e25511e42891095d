#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The bytes of a regular file.
Result<std::string> ReadFile(const std::filesystem::path& file);

/// Whether a written file must outlast a power cut, or can be made again and is not worth the wait.
enum class Durability { Synced, Cached };

/// Replaces the file in one step, so that no reader ever sees a part of it. Missing folders are made.
Status WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::Synced);

/// False for a missing file, a folder, and anything that cannot be looked at.
bool FileExists(const std::filesystem::path& file);

/// True when joining the name to a folder gives a file inside that folder. Ask this of every name from outside.
bool IsPlainFileName(std::string_view name);

} // namespace Engine
