/*
 * Answers questions about the running Linux process: its version, its folders and its offset from
 * UTC.
 */
#include "platform/System.h"

#include <ctime>

namespace Engine::System {

std::string ApplicationVersion() {
    return APPLICATION_VERSION;
}

std::filesystem::path ProgramFolder() {
    std::error_code unknown; // Leaves the path empty, which means the working folder.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::filesystem::path ContentFolder() {
    return ProgramFolder() / "content";
}

int ZoneOffsetSeconds(std::int64_t utcMilliseconds) {
    const std::time_t seconds = utcMilliseconds / 1000;
    std::tm local{};
    // Seconds east of UTC, so 7200 where clocks are two hours ahead; a moment that cannot be
    // converted counts as UTC.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace Engine::System
