/*
 * Picks a transfer by the scheme of the address and steps each running one once per Poll. The list
 * holds responses weakly, so the caller's pointer keeps a request alive.
 */
#include "engine/net/WebClient.h"

#include "engine/net/FileTransfer.h"
#include "engine/net/HttpTransfer.h"

namespace Engine {

// Defined here, where Transfer is a complete type that unique_ptr can delete.
WebClient::WebClient() = default;

WebClient::~WebClient() = default;

std::shared_ptr<const WebResponse> WebClient::Send(WebRequest request) {
    auto response = std::make_shared<WebResponse>();
    if (request.url.starts_with(kFileScheme))
        m_Running.push_back({std::make_unique<FileTransfer>(std::move(request), *response), response});
    else
        m_Running.push_back({std::make_unique<HttpTransfer>(std::move(request), *response), response});
    return response;
}

void WebClient::Poll() {
    std::erase_if(m_Running, [](const Running& running) {
        // Locked for the whole step, since the transfer writes through a plain reference.
        const std::shared_ptr<WebResponse> response = running.response.lock();
        if (!response)
            return true;
        running.transfer->Step();
        return response->done;
    });
}

} // namespace Engine
