/*
 * Reads and writes whole files and judges file names. Writing goes through FileWriter, and
 * failures come back as values with the path in the message.
 */
#include "engine/base/Files.h"

#include "engine/base/FileWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>

namespace Engine {

namespace {

constexpr std::size_t kLongestFileName = 200; // Leaves room for a temporary suffix within the usual 255.

Failure CannotRead(const std::filesystem::path& file, const std::error_code& error) {
    return {fmt::format("cannot read {}: {}", file.string(), error.message())};
}

} // namespace

Result<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return CannotRead(file, error);

    const Owned<std::FILE> stream(std::fopen(file.c_str(), "rbe"));
    if (!stream)
        return CannotRead(file, {errno, std::generic_category()});

    std::string bytes(size, '\0');
    // The size was taken before the read, so a file that has shrunk since is an error, while one
    // that has grown gives only its earlier length. An empty file reads as an empty string.
    if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size())
        return CannotRead(file, std::make_error_code(std::errc::io_error));
    return bytes;
}

Status WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    FileWriter writer(file);
    // A failed Append needs no check here, because Commit reports it.
    writer.Append(bytes);
    return writer.Commit(durability);
}

bool FileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kLongestFileName || name == "." || name == "..")
        return false;
    // As signed chars, the bytes of non-ASCII UTF-8 letters would be negative and count as control
    // characters; unsigned, they pass.
    return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

} // namespace Engine
