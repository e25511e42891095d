#pragma once

#include "engine/json/Json.h"
#include "pack/Diagnostics.h"

#include <filesystem>
#include <map>

namespace Pack {

/// One authored file.
struct SourceFile {
    std::string path;   ///< Below the content folder, such as "tables/SHOP.json".
    std::string origin; ///< Where it was read from, for errors.
    std::string bytes;

    Place AtLine(int line) const { return {origin, line}; }
    Place AtOffset(std::size_t offset) const;
    /// Where the text first occurs, or else the whole file.
    Place AtText(std::string_view text) const;
    /// The path without the leading folder and without the extension.
    std::string NameBelow(std::string_view folder) const;

    /// Null, with an error reported, when the file is malformed.
    std::shared_ptr<Engine::Json> ParseJson(Diagnostics& diagnostics) const;
};

/// All authored files, in memory.
class Sources {
public:
    /// Both replace a file that already has the same path.
    void AddFolder(const std::filesystem::path& folder, Diagnostics& diagnostics);
    void Add(SourceFile file);

    const SourceFile* Find(std::string_view path) const;
    /// The files at any depth whose path has this beginning and ending, sorted by path.
    std::vector<const SourceFile*> List(std::string_view folder, std::string_view extension) const;

private:
    std::map<std::string, SourceFile, std::less<>> m_Files;
};

} // namespace Pack
