#pragma once

#include "support/TempFolder.h"

#include <map>
#include <string>

namespace Testing {

/// A copy of the content in which a test changes files of the scripts bundle, such as "Scripts/SELECT.json". The rest
/// is linked, not copied, so that it costs little.
class EditedScripts {
public:
    explicit EditedScripts(std::filesystem::path shipped) : m_Shipped(std::move(shipped)) {}

    /// The text as the copy will hold it; empty for a file that is not there.
    std::string& operator[](const std::string& path);
    /// Also of a file that is not there.
    void Remove(const std::string& path);
    /// Some file has been asked for, and so may have changed.
    bool IsOpen() const { return !m_Files.empty(); }
    /// Writes the copy, which a start that follows reads after `UseContent` with this folder.
    const std::filesystem::path& Write();

private:
    std::filesystem::path m_Shipped;
    TempFolder m_Content;
    std::map<std::string, std::string, std::less<>> m_Files;
};

} // namespace Testing
