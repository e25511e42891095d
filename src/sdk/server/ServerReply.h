#pragma once

#include "engine/base/Log.h"
#include "sdk/server/HttpRequest.h"
#include "sdk/wire/WireValue.h"

namespace ZovSDK {

/// What came of a request to one of the publisher's servers: the envelope {"status", "data"}, or nothing.
class ServerReply {
public:
    using Handler = std::function<void(const ServerReply&)>;
    using BrokenHandler = std::function<void(const std::string& why)>;

    /// The callback for one step's request. It logs the outcome and passes it to the handler. A reply that cannot be
    /// read, there or by the handler, is logged as well and ends the step; `onBroken` is then told why.
    static HttpRequest::Callback Handle(std::string step, Handler handler = {}, BrokenHandler onBroken = {});

    /// False after a transport error.
    bool HasArrived() const { return m_Envelope.has_value(); }
    bool Is(int status) const { return HasArrived() && m_Status == status; }
    bool IsOk() const { return Is(200); }
    /// Only of a reply that has arrived.
    WireValue Data() const { return m_Envelope.value()["data"]; }

private:
    explicit ServerReply(const Engine::WebResponse& response);

    std::optional<WireValue> m_Envelope;
    int m_Status = 0;
};

const Endpoints& Urls();
/// Posts one step's form, and handles the reply as ServerReply::Handle does.
void Post(std::string step, std::string url, const Engine::WebFields& form, ServerReply::Handler handler = {},
          ServerReply::BrokenHandler onBroken = {});

/// Writes a line of the server client, with its tag and without the tokens that it holds.
void LogServer(Engine::Log::Level level, std::string_view line);

} // namespace ZovSDK
