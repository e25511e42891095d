/*
 * Reads zip entries through libzip. Open hands the archive handle to a shared reader, whose
 * methods look entries up by their path. Read returns its failures to the caller and does not
 * report damage by itself; that is a separate call, which logs and then runs the callback given to
 * Open.
 */
#include "engine/assets/ZipReader.h"

#include "engine/base/Log.h"

#include <zip.h>

namespace Engine {

namespace {

/// Keeps a damaged size field from asking for gigabytes.
constexpr std::size_t kLargestEntry = std::size_t{256} << 20;

std::string DescribeZipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error object, so it is copied before that object is released.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

Result<std::shared_ptr<const ZipReader>> ZipReader::Open(const std::filesystem::path& file, Action onDamaged) {
    int code = 0;
    Owned<zip> archive(zip_open(file.c_str(), ZIP_RDONLY, &code));
    if (!archive)
        return Failure{fmt::format("cannot open {}: {}", file.string(), DescribeZipError(code))};
    return std::make_shared<const ZipReader>(file.string(), std::move(archive), std::move(onDamaged));
}

bool ZipReader::Contains(const std::string& path) const {
    return zip_name_locate(m_Archive.get(), path.c_str(), 0) >= 0;
}

std::vector<std::string> ZipReader::Paths() const {
    std::vector<std::string> paths;
    const zip_int64_t count = zip_get_num_entries(m_Archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // libzip gives null for a name it cannot supply, and such an index is skipped.
        if (const char* path = zip_get_name(m_Archive.get(), index, 0))
            paths.emplace_back(path);
    }
    return paths;
}

Result<std::string> ZipReader::Read(const std::string& path, std::size_t limit) const {
    zip_stat_t facts;
    const Owned<zip_file> entry(zip_fopen(m_Archive.get(), path.c_str(), 0));
    if (!entry || zip_stat(m_Archive.get(), path.c_str(), 0, &facts) != 0)
        return Failure{zip_strerror(m_Archive.get())};
    // The size comes from the archive itself, so it is tested before it sizes a buffer. The test
    // looks at the whole entry, even when the limit asks for a few bytes.
    if (facts.size > kLargestEntry)
        return Failure{"the entry is too large"};

    // A limit of 16 on a 1000-byte entry gives 16 bytes, and a limit beyond the end gives 1000.
    std::string bytes(std::min<std::size_t>(facts.size, limit), '\0');
    // A failed read answers -1, so this one comparison catches errors as well as short reads.
    if (zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
        return Failure{"the entry is cut short or garbled"};
    // libzip compares the checksum only when a read finds nothing left.
    if (char spare = 0; limit == kWhole && zip_fread(entry.get(), &spare, 1) != 0)
        return Failure{"the entry does not match its checksum"};
    return bytes;
}

void ZipReader::ReportDamage(std::string_view path, std::string_view problem) const {
    Log::Error("{} in {}: {}", path, m_Name, problem);
    Invoke(m_OnDamaged);
}

} // namespace Engine
