#include "pack/output/ZipWriter.h"

#include "engine/base/CHandles.h"

#include <zip.h>

namespace Pack {

namespace {

using Buffer = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// 1 January 2000, in the zip format's own bits.
constexpr zip_uint16_t kDate = (2000 - 1980) << 9 | 1 << 5 | 1;
constexpr zip_uint16_t kNoon = 12 << 11;

Buffer NewBuffer(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// Nothing is compressed: pictures and music already are, and the rest is small and wanted quickly.
bool AddEntry(zip* archive, const std::string& path, const std::string& bytes) {
    Buffer buffer = NewBuffer(bytes);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), buffer.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        return false;
    std::ignore = buffer.release(); // The archive has taken it.
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, index, kNoon, kDate, 0) == 0;
}

Engine::Result<std::string> ReadAll(zip_source_t* buffer) {
    zip_stat_t facts;
    if (zip_source_stat(buffer, &facts) == 0 && zip_source_open(buffer) == 0) {
        std::string bytes(facts.size, '\0');
        if (zip_source_read(buffer, bytes.data(), bytes.size()) == std::ssize(bytes))
            return bytes;
    }
    return Engine::Failure{zip_error_strerror(zip_source_error(buffer))};
}

} // namespace

Engine::Result<std::string> MakeZip(const Products::Files& files, const std::string& root) {
    // libzip writes no archive without entries; such a one is just its end record.
    if (files.empty())
        return std::string("PK\5\6").append(18, '\0');

    const Buffer buffer = NewBuffer({});
    Engine::Owned<zip> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive)
        return Engine::Failure{"cannot start a zip file"};
    zip_source_keep(buffer.get()); // The archive lets go of the buffer when it closes, before it is read.

    for (const auto& [path, bytes] : files) {
        if (!AddEntry(archive.get(), root + path, bytes))
            return Engine::Failure{path + ": " + zip_strerror(archive.get())};
    }
    if (zip_close(archive.get()) != 0)
        return Engine::Failure{zip_strerror(archive.get())};
    std::ignore = archive.release(); // Closing has freed it.
    return ReadAll(buffer.get());
}

} // namespace Pack
