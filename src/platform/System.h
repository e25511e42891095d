#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// What both platforms take from the process and its surroundings.
namespace Engine::System {

std::string ApplicationVersion();

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();
/// The packed content lies beside the program.
std::filesystem::path ContentFolder();

/// How far the local time zone, which TZ can set, is ahead of UTC at that moment.
int ZoneOffsetSeconds(std::int64_t utcMilliseconds);

} // namespace Engine::System
