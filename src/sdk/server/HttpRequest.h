#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "sdk/server/Endpoints.h"

namespace ZovSDK {

/// Runs the mini-game channel's web requests and timed repeats. It outlives scene loads, because a login loads a
/// scene while the requests that follow it are still on their way.
class HttpRequest : public Engine::Component {
public:
    using Callback = std::function<void(const Engine::WebResponse&)>;

    static constexpr int kForever = -1;

    static HttpRequest& Instance();
    HttpRequest();

    const Endpoints& Urls() const { return m_Urls; }

    void HttpRequestGet(std::string url, Callback callback);
    void HttpRequestPost(std::string url, const Engine::WebFields& form, Callback callback);
    void HttpRequestPostJson(std::string url, std::string json, Callback callback);

    /// Runs the action `count` times, after `time` seconds of game time each; with a time of 0, once and at once.
    Engine::RoutineHandle setDelayTime(float time, int count, Engine::Action action);

private:
    Endpoints m_Urls;
};

} // namespace ZovSDK
