/*
 * Builds the payloads that need more than one plain text and holds the common way out to Java.
 * Requests with several values are packed into one JSON text, because a message has room for just
 * a number and a text. They then pass through Send to a single method of the activity.
 */
#include "sdk/android/ZovSDKInterfaceAndroid.h"

#include "engine/json/JsonTree.h"
#include "engine/json/Mapper.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"

namespace ZovSDK {
namespace {

using Engine::Json;

// The data stays a string inside the object, unlike in SendWithJson: 0.5, 0.25 and "abc" give PosX
// 0.5, PosY 0.25 and data "abc".
std::string Placement(float posx, float posy, const std::string& data) {
    return Engine::WriteJson(Json{{"PosX", posx}, {"PosY", posy}, {"data", data}});
}

} // namespace

void ZovSDKInterfaceAndroid::submitExtraData(const ZOVUserExtraData& data) {
    Send(SendAndroid::submitExtraData, Engine::ToJsonText(data));
}

void ZovSDKInterfaceAndroid::Pay(const ZOVPayParams& payParams) {
    // Parameters that fail the check are only logged. Nothing is sent, so no pay result follows
    // from this call.
    if (checkPayParams(payParams))
        Send(SendAndroid::Pay, Engine::ToJsonText(payParams));
    else
        Engine::Log::Warning("支付失败，请检查必传参数是否正确");
}

void ZovSDKInterfaceAndroid::ShowBanner(const std::string& position, const std::string& data) {
    // "postion" is how the Android side spells it, as is "Recive" below.
    Send(SendAndroid::ShowBanner, Engine::WriteJson(Json{{"postion", position}, {"data", data}}));
}

void ZovSDKInterfaceAndroid::ShowFloatIcon(float posx, float posy, const std::string& data) {
    Send(SendAndroid::ShowFloatIcon, Placement(posx, posy, data));
}

void ZovSDKInterfaceAndroid::ShowNativeLucency(float posx, float posy, const std::string& data) {
    Send(SendAndroid::ShowNativeLucency, Placement(posx, posy, data));
}

void ZovSDKInterfaceAndroid::UmCustomEvent(const std::string& eventId, const std::string& eventData) {
    SendWithJson(SendAndroid::UmCustomEvent, "eventId", eventId, eventData);
}

void ZovSDKInterfaceAndroid::callSpecialFinc(const std::string& funname, const std::string& json) {
    SendWithJson(SendAndroid::callSpecialFinc, "funname", funname, json);
}

void ZovSDKInterfaceAndroid::Send(SendAndroid message, const std::string& payload) const {
    Tell("ReciveMessageFromEngine", {static_cast<int>(message), payload});
}

void ZovSDKInterfaceAndroid::SendWithJson(SendAndroid message, const char* key, const std::string& name,
                                          const std::string& json) const {
    Json payload;
    payload[key] = name;
    // The text is parsed so that it is nested as JSON and not as a quoted string: the event
    // "start" with {"a":1} becomes {"eventId":"start","data":{"a":1}}. Text that does not parse
    // stops the whole message, name included.
    if (!json.empty()) {
        const auto data = Engine::ParseJson(json);
        if (!data) {
            Engine::Log::Error("[ZovSDK][Android] The data of {} is not JSON: {}", name, data.Error());
            return;
        }
        payload["data"] = **data;
    }
    Send(message, Engine::WriteJson(payload));
}

Engine::Result<Engine::JavaValue> ZovSDKInterfaceAndroid::Call(std::string_view method,
                                                               const Engine::JavaArguments& arguments) const {
    return Engine::App().GetPlatform().GetJava().Call(m_Activity, method, arguments);
}

} // namespace ZovSDK
