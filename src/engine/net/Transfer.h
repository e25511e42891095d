#pragma once

#include "engine/net/WebRequest.h"

namespace Engine {

/// One request under way. It fills in a response that its owner keeps alive for every step.
class Transfer {
public:
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    virtual ~Transfer() = default;

    /// Does a frame's share of the work.
    virtual void Step() = 0;

protected:
    Transfer(WebRequest request, WebResponse& response) : m_Request(std::move(request)), m_Response(response) {}

    /// False when the body has grown too large to keep.
    bool Receive(std::string_view bytes);
    void Succeed();
    void Fail(std::string error);

    WebRequest m_Request;
    WebResponse& m_Response;
};

} // namespace Engine
