/*
 * Opens the content archive inside a folder and lists its assets in the extensionless form that
 * Load takes.
 */
#include "engine/assets/Resources.h"

namespace Engine {

Result<std::unique_ptr<Resources>> Resources::Open(const std::filesystem::path& contentFolder) {
    auto archive = AssetArchive::Open(contentFolder / kArchiveName);
    if (!archive)
        return Failure{"The game's content is missing or damaged: " + archive.Error()};
    return std::make_unique<Resources>(contentFolder, std::move(*archive));
}

std::vector<std::string> Resources::List(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const std::string& path : m_Archive->Paths()) {
        // Only the last dot and what follows are cut, and a path without a dot stays whole.
        // Entries that differ only in extension appear repeatedly.
        if (path.starts_with(prefix))
            paths.push_back(path.substr(0, path.rfind('.')));
    }
    return paths;
}

} // namespace Engine
