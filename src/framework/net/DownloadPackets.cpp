/*
 * Turns download packets into web requests. Execute is shared by the three kinds: it asks the
 * virtual CreateRequest for a GET, a form POST or a GET with headers, and Fetch sends that and
 * reports the result.
 */
#include "framework/net/DownloadPackets.h"

#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"

#include <algorithm>

namespace Yarrow8 {

DownloadFilePacket::DownloadFilePacket(std::string path, WebCallback onResult) : m_ResultCallback(std::move(onResult)) {
    SetPath(std::move(path));
}

Routine DownloadFilePacket::Execute() {
    // Fetch gets its own copy of the callback, so the packet can forget its callback while that
    // copy runs.
    return Fetch(CreateRequest(), m_ResultCallback);
}

void DownloadFilePacket::DisposePacket() {
    DownloadBasedPacket::DisposePacket();
    m_ResultCallback = nullptr;
}

WebRequest DownloadFilePacket::CreateRequest() const {
    return WebRequest::Get(GetPath());
}

WebRequest DownloadTextPacket::CreateRequest() const {
    return WebRequest::PostForm(GetPath(), m_Form);
}

void WWWGetPacket::AddHeader(std::string name, std::string value) {
    if (std::ranges::count(m_Headers, name, &Fields::value_type::first) > 0)
        Log::Error("The header \"{}\" was added twice", name);
    else
        m_Headers.emplace_back(std::move(name), std::move(value));
}

WebRequest WWWGetPacket::CreateRequest() const {
    WebRequest request = WebRequest::Get(GetPath());
    request.headers = m_Headers;
    return request;
}

} // namespace Yarrow8
