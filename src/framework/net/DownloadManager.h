#pragma once

#include "framework/core/Singletons.h"
#include "framework/net/PacketQueue.h"

namespace Yarrow8 {

/// A packet for DownloadManager.
class DownloadBasedPacket : public Packet {};

/// The queue for downloads that the player waits for.
class DownloadManager : public SingletonSceneObject<DownloadManager> {
public:
    void DisposeObject() override;

    void AddPacket(std::shared_ptr<DownloadBasedPacket> packet) { m_Queue.Add(std::move(packet)); }
    /// Takes back the packets that match and have not started.
    void DropWaitingPackets(const std::function<bool(const Packet&)>& matches) { m_Queue.DropWaiting(matches); }

    /// The one listener that is told true as each packet starts, and false when the last has ended.
    void SetOnConnected(std::function<void(bool)> callback) { m_Connected = std::move(callback); }
    void ExecuteConnectedCallback(bool connected) const { Invoke(m_Connected, connected); }

private:
    void Update() override { m_Queue.Step(*this); }

    std::function<void(bool)> m_Connected;
    PacketQueue m_Queue{[this](bool connected) { ExecuteConnectedCallback(connected); }};
};

} // namespace Yarrow8
