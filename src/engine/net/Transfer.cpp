/*
 * Gathers the bytes of a transfer and closes its response, as a success or with an error.
 */
#include "engine/net/Transfer.h"

namespace Engine {

namespace {

/// Anything larger belongs in a sink.
constexpr std::size_t kLargestBody = std::size_t{64} << 20;

} // namespace

bool Transfer::Receive(std::string_view bytes) {
    // With a sink the body stays empty and has no limit.
    if (m_Request.sink) {
        m_Request.sink(bytes);
        return true;
    }
    // A piece that would pass the limit is refused whole; earlier ones stay.
    if (m_Response.body.size() + bytes.size() > kLargestBody)
        return false;
    m_Response.body += bytes;
    return true;
}

void Transfer::Succeed() {
    m_Response.progress = 1;
    m_Response.done = true;
}

void Transfer::Fail(std::string error) {
    m_Response.error = std::move(error);
    m_Response.done = true;
}

} // namespace Engine
