#pragma once

#include "engine/base/CHandles.h"
#include "engine/net/Transfer.h"

namespace Engine {

/// Reads a file:// address, the same amount at every step, so that a run can be repeated frame for frame.
class FileTransfer : public Transfer {
public:
    FileTransfer(WebRequest request, WebResponse& response) : Transfer(std::move(request), response) {}

    void Step() override;

private:
    bool Open();

    Owned<std::FILE> m_Stream;
    std::uintmax_t m_Size = 0;
    std::uintmax_t m_Read = 0;
};

} // namespace Engine
