/*
 * Sends web requests and runs delayed actions as routines of one kept component. The three request
 * methods differ in how they build the request and share Fetch, which adds the time-out and the
 * token, waits frame by frame and hands over the response.
 */
#include "sdk/server/HttpRequest.h"

#include "engine/net/WebClient.h"
#include "sdk/base/KeptComponent.h"
#include "sdk/server/MiniSDKConfig.h"

namespace ZovSDK {
namespace {

using Engine::Routine;
using Engine::WebRequest;

/// The time-out and the header without a scheme word are what the publisher's servers expect.
constexpr int kTimeoutSeconds = 5000;

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine Fetch(WebRequest request, HttpRequest::Callback callback) {
    request.timeoutSeconds = kTimeoutSeconds;
    if (const std::string& token = MiniSDKConfig::Instance().token; !token.empty())
        request.headers.emplace_back("Authorization", token);

    const auto response = Engine::App().Web().Send(std::move(request));
    while (!response->done)
        co_await Engine::NextFrame{};
    // The response is passed on without a look at its status, so the callback has to tell success
    // from failure.
    Engine::Invoke(callback, *response);
}

// Waits before each call, the first included. A count of 3 gives three calls, 0 and 1 both give
// one, and a negative count repeats until the routine is stopped.
Routine Repeat(float time, int count, Engine::Action action) {
    do {
        co_await Engine::Seconds{time};
        Engine::Invoke(action);
    } while (count < 0 || --count > 0);
}

} // namespace

HttpRequest& HttpRequest::Instance() {
    return KeptComponent<HttpRequest>("HttpRequest");
}

// The addresses are built from the settings here, so both bases must be set before this object is
// created.
HttpRequest::HttpRequest() : m_Urls{MiniSDKConfig::Instance().Baseurl, MiniTtrackConfig::Instance().trackBaseurl} {}

void HttpRequest::HttpRequestGet(std::string url, Callback callback) {
    StartRoutine(Fetch(WebRequest::Get(std::move(url)), std::move(callback)));
}

void HttpRequest::HttpRequestPost(std::string url, const Engine::WebFields& form, Callback callback) {
    StartRoutine(Fetch(WebRequest::PostForm(std::move(url), form), std::move(callback)));
}

void HttpRequest::HttpRequestPostJson(std::string url, std::string json, Callback callback) {
    WebRequest request = WebRequest::PostJson(std::move(url), std::move(json));
    // This replaces the whole header list, so it has to come before Fetch, which appends the
    // Authorization header.
    request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    StartRoutine(Fetch(std::move(request), std::move(callback)));
}

Engine::RoutineHandle HttpRequest::setDelayTime(float time, int count, Engine::Action action) {
    if (time != 0)
        return StartRoutine(Repeat(time, count, std::move(action)));
    // With no delay the action runs once before this method returns, whatever the count, and the
    // handle is empty.
    Engine::Invoke(action);
    return {};
}

} // namespace ZovSDK
