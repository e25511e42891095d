#include "engine/assets/CachedBundle.h"

#include "engine/base/Files.h"

#include <chrono>

namespace Engine {

namespace {

/// The seal is a modification time long past, which any write replaces.
std::filesystem::file_time_type SealTime() {
    using namespace std::chrono;
    return file_clock::from_sys(sys_seconds(sys_days(2000y / January / 1)));
}

Status CheckCachedBundle(const std::filesystem::path& file, const Hash128& hash) {
    if (std::error_code ignored; std::filesystem::last_write_time(file, ignored) == SealTime())
        return {};

    const Result<std::string> bytes = ReadFile(file);
    if (!bytes)
        return Failure{bytes.Error()};
    if (Hash128::Of(*bytes) != hash)
        return Failure{file.string() + " is damaged"};
    SealCachedBundle(file);
    return {};
}

} // namespace

void SealCachedBundle(const std::filesystem::path& file) {
    std::error_code ignored; // Without a seal the file is merely hashed at every start.
    std::filesystem::last_write_time(file, SealTime(), ignored);
}

Result<std::shared_ptr<AssetArchive>> OpenCachedBundle(const std::filesystem::path& file, const Hash128& hash) {
    if (const Status checked = CheckCachedBundle(file, hash); !checked)
        return Failure{checked.Error()};
    // A failing disk breaks no seal. Dropping the file when an entry shows it makes the next start fetch a good one.
    return AssetArchive::Open(file, [file] {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    });
}

} // namespace Engine
