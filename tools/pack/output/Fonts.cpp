/*
 * Makes a symbolic link to an installed font. LinkFont keeps a file that is already in place;
 * otherwise FindInstalled searches the system's font folders, then the user's, and the first match
 * is linked.
 */
#include "pack/output/Fonts.h"

#include "engine/base/Files.h"

#include <cstdlib>
#include <vector>

namespace Pack {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindInstalled(const std::string& fileName) {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"))
        folders.insert(folders.end(), {fs::path(home) / ".local/share/fonts", fs::path(home) / ".fonts"});

    for (const fs::path& folder : folders) {
        // With an error code, a folder that does not exist gives an end iterator, so the loop
        // skips it instead of throwing.
        std::error_code ignored;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ignored)) {
            if (entry.path().filename() == fileName)
                return entry.path();
        }
    }
    return std::nullopt;
}

} // namespace

Engine::Status LinkFont(const std::string& fileName, const fs::path& folder) {
    const fs::path link = folder / fileName;
    if (Engine::FileExists(link))
        return {};
    const std::optional<fs::path> font = FindInstalled(fileName);
    if (!font)
        return Engine::Failure{fileName + " is not installed"};

    // Each call overwrites the error, so only the last one decides. That is enough, since the link
    // cannot be made if the folder is missing or the old link is still there. Removing a link that
    // does not exist is no error.
    std::error_code error;
    fs::create_directories(folder, error);
    fs::remove(link, error); // It may still point at a font that has moved.
    fs::create_symlink(*font, link, error);
    if (error)
        return Engine::Failure{"cannot link " + link.string() + ": " + error.message()};
    return {};
}

} // namespace Pack
