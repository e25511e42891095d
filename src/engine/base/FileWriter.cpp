/*
 * Writes to a temporary file beside the target and renames it over the target on Commit. The first
 * error is kept in m_Error, turns the later steps into no-ops and is what Commit returns.
 */
#include "engine/base/FileWriter.h"

#include <fmt/core.h>

#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace Engine {

namespace {

/// Unique among threads and processes, which may all be writing the same file.
std::filesystem::path TemporaryBeside(std::filesystem::path file) {
    // The process id separates processes and the atomic counter separates writers within one, as
    // in "save.7-0.part".
    static std::atomic<unsigned> count = 0;
    return file.concat(fmt::format(".{}-{}.part", getpid(), count++));
}

} // namespace

FileWriter::FileWriter(std::filesystem::path file) : m_File(std::move(file)), m_Temporary(TemporaryBeside(m_File)) {
    if (m_File.has_parent_path())
        std::filesystem::create_directories(m_File.parent_path(), m_Error);
    m_Stream.reset(std::fopen(m_Temporary.c_str(), "wbe"));
    if (!m_Stream)
        NoteFailure();
}

FileWriter::~FileWriter() {
    std::error_code ignored;
    // After a successful Commit the temporary name is gone and this does nothing.
    std::filesystem::remove(m_Temporary, ignored);
}

void FileWriter::Append(std::string_view bytes) {
    // A stream that failed to open has left an error, so this test also keeps a null stream from
    // being used.
    if (m_Error || bytes.empty())
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_Stream.get()) != bytes.size())
        NoteFailure();
}

Status FileWriter::Commit(Durability durability) {
    // The order matters: flushing hands the buffered bytes to the system, fsync puts them on the
    // disk, and only then may the rename expose them under the real name.
    if (!m_Error && std::fflush(m_Stream.get()) != 0)
        NoteFailure();
    if (!m_Error && durability == Durability::Synced && fsync(fileno(m_Stream.get())) != 0)
        NoteFailure();
    if (!m_Error)
        std::filesystem::rename(m_Temporary, m_File, m_Error);
    if (m_Error)
        return Failure{fmt::format("cannot write {}: {}", m_File.string(), m_Error.message())};
    return {};
}

void FileWriter::NoteFailure() {
    // An earlier error wins, since later ones tend to follow from it. Call this straight after the
    // failing call, before errno changes.
    if (!m_Error)
        m_Error = {errno, std::generic_category()};
}

} // namespace Engine
