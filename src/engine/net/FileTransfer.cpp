/*
 * Opens the file on the first step, then passes one piece to Receive at each step until m_Read
 * reaches m_Size.
 */
#include "engine/net/FileTransfer.h"

#include "engine/base/Math.h"

#include <cerrno>

namespace Engine {

namespace {

/// Reading, hashing and storing this much takes a few milliseconds.
constexpr std::uintmax_t kBytesPerStep = 2 << 20;

} // namespace

void FileTransfer::Step() {
    if (!m_Stream && !Open())
        return;

    // A file of 5 MiB takes pieces of 2, 2 and 1. An empty one reads nothing and succeeds in its
    // first step.
    std::string piece(std::min(m_Size - m_Read, kBytesPerStep), '\0');
    if (std::fread(piece.data(), 1, piece.size(), m_Stream.get()) != piece.size() || !Receive(piece)) {
        Fail("cannot read all of " + m_Request.url);
        return;
    }
    m_Read += piece.size();
    m_Response.progress = Fraction(static_cast<double>(m_Read), static_cast<double>(m_Size));
    if (m_Read == m_Size)
        Succeed();
}

bool FileTransfer::Open() {
    const std::string path = m_Request.url.substr(kFileScheme.size());
    std::error_code error;
    m_Size = std::filesystem::file_size(path, error); // Refuses pipes and devices, which could block for ever.
    // Skipped after an error, so the null stream below stands for both failures, and error tells
    // which message applies.
    if (!error)
        m_Stream.reset(std::fopen(path.c_str(), "rbe"));
    if (!m_Stream) {
        Fail("cannot read " + path + ": " + (error ? error.message() : std::generic_category().message(errno)));
        return false;
    }
    m_Response.status = 200;
    return true;
}

} // namespace Engine
