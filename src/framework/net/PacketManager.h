#pragma once

#include "framework/core/Singletons.h"
#include "framework/net/PacketQueue.h"

#include <vector>

namespace Quillmoth {

/// A packet for PacketManager.
class BasedPacket : public Packet {};

/// A GET, which becomes the POST of a form once it has a parameter or a header.
class BytesPacket : public BasedPacket {
public:
    explicit BytesPacket(std::string path, WebCallback onResult = {});

    Routine Execute() override;
    void DisposePacket() override;

    void AddParameter(std::string key, std::string text) { m_Form.emplace_back(std::move(key), std::move(text)); }
    void AddHeader(std::string name, std::string value) { m_Headers.emplace_back(std::move(name), std::move(value)); }
    WebRequest CreateWWW() const;

private:
    WebCallback m_Result;
    std::vector<std::pair<std::string, std::string>> m_Form;
    std::vector<std::pair<std::string, std::string>> m_Headers;
};

/// A string holds bytes and UTF-8 alike.
using TextPacket = BytesPacket;

/// The queue for what loads in the background, such as the pictures of notices.
class PacketManager : public SingletonSceneObject<PacketManager> {
public:
    /// True as each packet starts, and false when the last has ended.
    Event<bool> OnConnect;

    /// Drops the packets and the listeners. The manager lasts for the whole run.
    void DisposeObject() override;

    void AddPacket(std::shared_ptr<BasedPacket> packet) { m_Queue.Add(std::move(packet)); }
    void ExecuteConnectedCallback(bool connected) const { OnConnect.Raise(connected); }

private:
    void Update() override { m_Queue.Step(*this); }

    PacketQueue m_Queue{[this](bool connected) { ExecuteConnectedCallback(connected); }};
};

} // namespace Quillmoth
