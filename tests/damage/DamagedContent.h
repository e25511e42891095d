#pragma once

#include "support/TempFolder.h"

#include <functional>
#include <string>

namespace Testing {

/// A copy of the packed content in which files can be changed. Those left alone are links.
class DamagedContent {
public:
    using Edit = std::function<void(const std::string& path, std::string& bytes)>;

    static constexpr std::string_view kBuiltIn = "resources.zip";

    explicit DamagedContent(const std::filesystem::path& original);

    const std::filesystem::path& Folder() const { return m_Folder.Path(); }

    /// The built-in resources, or a file beside the bundles. Writing leaves the hashes as they were.
    std::string Read(std::string_view name) const;
    void Write(std::string_view name, std::string_view bytes) const;

    /// Lets `edit` change each entry of an archive, or drop it by leaving it empty. The checksums and hashes are then
    /// made to match, so that the change gets past them and into the game.
    void Repack(std::string_view archive, const Edit& edit) const;

private:
    std::filesystem::path PathOf(std::string_view name) const;

    TempFolder m_Folder;
};

} // namespace Testing
