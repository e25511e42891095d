/*
 * Runs one packet at a time across frames. Step moves the front packet to m_Running and starts
 * Run, which awaits the packet's Execute and then empties m_Running, so that a later Step can take
 * the next one.
 */
#include "framework/net/PacketQueue.h"

#include "engine/net/WebClient.h"
#include "engine/runtime/Application.h"

namespace Yarrow8 {

Routine Packet::Fetch(WebRequest request, WebCallback onResult) const {
    const std::shared_ptr<const WebResponse> response = App().Web().Send(std::move(request));
    while (!response->done) {
        InvokeProgress(response->progress);
        co_await NextFrame{};
    }
    // The loop ends before it reports the value that came with the end of the request.
    InvokeProgress(response->progress);
    const std::string nothing;
    const std::string& body = response->error.empty() ? response->body : nothing;
    Invoke(onResult, response->error, body);
}

void PacketQueue::Step(Component& runner) {
    if (m_Running || m_Waiting.empty())
        return;
    m_Running = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    m_OnConnected(true);
    // The listener may have cleared the queue.
    if (m_Running)
        m_Routine = runner.StartRoutine(Run(m_Running));
}

Routine PacketQueue::Run(std::shared_ptr<Packet> packet) {
    Routine execution = packet->Execute();
    co_await execution;

    packet->DisposePacket();
    // A callback of this packet may have cleared the queue meanwhile, and then there is nothing
    // left to finish here.
    if (m_Running != packet)
        co_return;
    m_Running = nullptr;
    if (m_Waiting.empty() && !packet->IsDoNotHideProgress())
        m_OnConnected(false);
}

void PacketQueue::DropWaiting(const std::function<bool(const Packet&)>& matches) {
    const auto dropped = std::erase_if(m_Waiting, [&matches](const auto& packet) { return matches(*packet); });
    // While a packet is running, the false is left to Run.
    if (dropped > 0 && m_Waiting.empty() && !m_Running)
        m_OnConnected(false);
}

void PacketQueue::Clear() {
    m_Waiting.clear();
    m_Running = nullptr;
    m_Routine.Stop();
}

} // namespace Yarrow8
