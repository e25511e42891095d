#include "pack/Sources.h"

#include "engine/base/Files.h"

#include <algorithm>

namespace Pack {

Place SourceFile::AtOffset(std::size_t offset) const {
    return AtLine(1 + static_cast<int>(std::ranges::count(std::string_view(bytes).substr(0, offset), '\n')));
}

Place SourceFile::AtText(std::string_view text) const {
    const std::size_t offset = bytes.find(text);
    return offset == std::string::npos ? Place{origin} : AtOffset(offset);
}

std::string SourceFile::NameBelow(std::string_view folder) const {
    return path.substr(folder.size(), path.rfind('.') - folder.size());
}

std::shared_ptr<Engine::Json> SourceFile::ParseJson(Diagnostics& diagnostics) const {
    auto json = Engine::ParseJson(bytes);
    if (!json) {
        diagnostics.Error({origin}, "{}", json.Error());
        return nullptr;
    }
    return *json;
}

void Sources::AddFolder(const std::filesystem::path& folder, Diagnostics& diagnostics) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        // Editors keep their swap and lock files under names with a leading dot.
        if (entry.is_directory() || entry.path().filename().string().starts_with('.'))
            continue;
        Engine::Result<std::string> bytes = Engine::ReadFile(entry.path());
        if (bytes)
            Add({entry.path().lexically_relative(folder).generic_string(), entry.path().string(), std::move(*bytes)});
        else
            diagnostics.Add(bytes.Error());
    }
    if (error)
        diagnostics.Error({folder.string()}, "{}", error.message());
}

void Sources::Add(SourceFile file) {
    SourceFile& slot = m_Files[file.path];
    slot = std::move(file);
}

const SourceFile* Sources::Find(std::string_view path) const {
    const auto found = m_Files.find(path);
    return found == m_Files.end() ? nullptr : &found->second;
}

std::vector<const SourceFile*> Sources::List(std::string_view folder, std::string_view extension) const {
    std::vector<const SourceFile*> files;
    for (auto at = m_Files.lower_bound(folder); at != m_Files.end() && at->first.starts_with(folder); ++at) {
        if (at->first.ends_with(extension))
            files.push_back(&at->second);
    }
    return files;
}

} // namespace Pack
