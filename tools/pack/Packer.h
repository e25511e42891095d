#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct Options {
    /// A file in a later folder replaces the one with the same path in an earlier folder.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path outputFolder;
    std::filesystem::path artCacheFolder;
};

/// Turns authored content into what the game loads, and gives the errors. Faulty content leaves the output as it was.
[[nodiscard]] std::vector<std::string> PackContent(const Options& options);

} // namespace Pack
