#pragma once

#include "engine/base/CHandles.h"
#include "engine/base/Event.h"
#include "engine/base/Result.h"

#include <filesystem>
#include <limits>
#include <string_view>

namespace Engine {

/// The entries of a zip file, which stays open, and so readable even if it is replaced or deleted.
class ZipReader {
public:
    static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

    static Result<std::shared_ptr<const ZipReader>> Open(const std::filesystem::path& file, Action onDamaged);

    ZipReader(std::string name, Owned<zip> archive, Action onDamaged)
        : m_Name(std::move(name)), m_Archive(std::move(archive)), m_OnDamaged(std::move(onDamaged)) {}

    bool Contains(const std::string& path) const;
    std::vector<std::string> Paths() const;

    /// The first `limit` bytes of an entry. Only a read to the end is checked against the entry's checksum.
    Result<std::string> Read(const std::string& path, std::size_t limit = kWhole) const;

    /// Logs that an entry is unusable, and tells the owner of the file.
    void ReportDamage(std::string_view path, std::string_view problem) const;

private:
    std::string m_Name;
    Owned<zip> m_Archive;
    Action m_OnDamaged;
};

} // namespace Engine
