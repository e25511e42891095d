#include "sdk/server/ServerReply.h"

#include "engine/base/Format.h"
#include "sdk/server/MiniSDKConfig.h"
#include "sdk/wire/MaskTokens.h"

namespace ZovSDK {

using Engine::Log::Level;

ServerReply::ServerReply(const Engine::WebResponse& response) {
    if (!response.error.empty())
        return;
    m_Envelope = WireValue::Parse(response.body);
    m_Status = (*m_Envelope)["status"].Int();
}

HttpRequest::Callback ServerReply::Handle(std::string step, Handler handler, BrokenHandler onBroken) {
    return [step = std::move(step), handler = std::move(handler),
            onBroken = std::move(onBroken)](const Engine::WebResponse& response) {
        if (response.error.empty())
            LogServer(Level::Info, step + "------------------->result:" + MaskTokens(response.body));
        else
            LogServer(Level::Warning, step + "------------------->error:" + response.error);
        if (!handler)
            return;

        const Engine::Status handled = Attempt([&] { handler(ServerReply(response)); });
        if (handled)
            return;
        LogServer(Level::Error, "Exception-" + step + ":" + handled.Error());
        Engine::Invoke(onBroken, handled.Error());
    };
}

const Endpoints& Urls() {
    return HttpRequest::Instance().Urls();
}

void Post(std::string step, std::string url, const Engine::WebFields& form, ServerReply::Handler handler,
          ServerReply::BrokenHandler onBroken) {
    HttpRequest::Instance().HttpRequestPost(
        std::move(url), form, ServerReply::Handle(std::move(step), std::move(handler), std::move(onBroken)));
}

void LogServer(Level level, std::string_view line) {
    std::string masked(line);
    // A server may also quote a token under another name, or in the middle of a sentence.
    for (const std::string* token : {&MiniSDKConfig::Instance().token, &MiniTtrackConfig::Instance().trackToken}) {
        if (!token->empty())
            masked = Engine::ReplaceAll(masked, *token, kMask);
    }
    Engine::Log::Write(level, "ZOVSDK-Mini-SDK:" + masked);
}

} // namespace ZovSDK
