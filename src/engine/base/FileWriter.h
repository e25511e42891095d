#pragma once

#include "engine/base/CHandles.h"
#include "engine/base/Files.h"

namespace Engine {

/// Writes a file piece by piece under a temporary name. Without a Commit, nothing is left behind.
class FileWriter {
public:
    explicit FileWriter(std::filesystem::path file);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// A failure is kept for Commit to report.
    void Append(std::string_view bytes);
    Status Commit(Durability durability);

private:
    void NoteFailure();

    std::filesystem::path m_File;
    std::filesystem::path m_Temporary;
    Owned<std::FILE> m_Stream;
    std::error_code m_Error;
};

} // namespace Engine
