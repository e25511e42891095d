#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

#include <deque>

namespace Engine {
struct WebRequest;
} // namespace Engine

namespace Yarrow8 {

/// One request that waits for its turn in a queue. It runs once, and its callbacks die with it.
class Packet {
public:
    /// From 0 to 1.
    using ProgressCallback = std::function<void(float)>;
    /// The error is empty on success; the body, text or bytes alike, is empty on a failure.
    using WebCallback = std::function<void(const std::string& error, const std::string& body)>;

    virtual ~Packet() = default;

    virtual Routine Execute() = 0;
    /// Forgets the callbacks.
    virtual void DisposePacket() { m_ProgressCallback = nullptr; }
    /// True for a packet after which more work follows, so that the busy indicator should stay.
    virtual bool IsDoNotHideProgress() const { return false; }

    const std::string& GetPath() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }
    void SetProgressCallback(ProgressCallback callback) { m_ProgressCallback = std::move(callback); }
    void InvokeProgress(float progress) const { Invoke(m_ProgressCallback, progress); }

protected:
    /// Sends the request, reports its progress once a frame, and then its result.
    Routine Fetch(WebRequest request, WebCallback onResult) const;

private:
    std::string m_Path;
    ProgressCallback m_ProgressCallback;
};

/// Runs packets strictly one after another, in the order they came.
class PacketQueue {
public:
    /// Told true as each packet starts, and false when the last has ended.
    explicit PacketQueue(std::function<void(bool)> onConnected) : m_OnConnected(std::move(onConnected)) {}

    void Add(std::shared_ptr<Packet> packet) { m_Waiting.push_back(std::move(packet)); }
    /// Call it once a frame. It starts the next packet, as a routine of `runner`, when none is running.
    void Step(Component& runner);
    /// Drops the packets that match and have not started.
    void DropWaiting(const std::function<bool(const Packet&)>& matches);
    /// Drops them all and cancels the running one, without a word to anybody.
    void Clear();

private:
    Routine Run(std::shared_ptr<Packet> packet);

    std::function<void(bool)> m_OnConnected;
    std::deque<std::shared_ptr<Packet>> m_Waiting;
    std::shared_ptr<Packet> m_Running;
    RoutineHandle m_Routine;
};

} // namespace Yarrow8
