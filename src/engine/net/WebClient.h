#pragma once

#include "engine/net/WebRequest.h"

#include <memory>

namespace Engine {

class Transfer;

/// Fetches from the web and from files, a little each frame. libcurl is set up only for the first web address.
///
///     const auto response = App().Web().Send(WebRequest::Get(url));
///     while (!response->done)
///         co_await NextFrame{};
class WebClient {
public:
    WebClient();
    ~WebClient();

    /// The response is never done before the next Poll. Dropping it cancels the request.
    [[nodiscard]] std::shared_ptr<const WebResponse> Send(WebRequest request);

    /// Moves every request on without waiting for any.
    void Poll();
    bool IsIdle() const { return m_Running.empty(); }

private:
    struct Running {
        std::unique_ptr<Transfer> transfer;
        std::weak_ptr<WebResponse> response;
    };

    std::vector<Running> m_Running;
};

} // namespace Engine
