/*
 * Builds and fetches the background packets, and empties their queue on disposal.
 */
#include "framework/net/PacketManager.h"

#include "engine/net/WebRequest.h"

namespace Quillmoth {

BytesPacket::BytesPacket(std::string path, WebCallback onResult) : m_Result(std::move(onResult)) {
    SetPath(std::move(path));
}

Routine BytesPacket::Execute() {
    return Fetch(CreateWWW(), m_Result);
}

void BytesPacket::DisposePacket() {
    BasedPacket::DisposePacket();
    m_Result = nullptr;
    m_Form.clear();
    m_Headers.clear();
}

WebRequest BytesPacket::CreateWWW() const {
    if (m_Form.empty() && m_Headers.empty())
        return WebRequest::Get(GetPath());
    WebRequest request = WebRequest::PostForm(GetPath(), m_Form);
    // Appended rather than assigned, to keep whatever headers PostForm has put there for the form.
    request.headers.insert(request.headers.end(), m_Headers.begin(), m_Headers.end());
    return request;
}

void PacketManager::DisposeObject() {
    // Comes before the listeners are cleared, or they would miss the end, as m_Queue.Clear tells
    // nobody.
    ExecuteConnectedCallback(false);
    OnConnect.Clear();
    m_Queue.Clear();
}

} // namespace Quillmoth
