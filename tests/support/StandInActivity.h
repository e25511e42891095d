#pragma once

#include "engine/json/Mapper.h"
#include "engine/platform/JavaBridge.h"
#include "engine/runtime/Application.h"

namespace Testing {

/// The publisher's side of the Android bridge: it keeps the game's messages and sends those that the test gives it.
class StandInActivity : public Engine::JavaBridge {
public:
    using Message = std::pair<int, std::string>;

    std::vector<Message> received;
    /// The results of direct calls by method name. Any other method fails.
    std::map<std::string, Engine::JavaValue, std::less<>> results;

    /// Both arrive in the next frame.
    static void SendRaw(std::string text) {
        Engine::App().DeliverMessage("ZovReceive", "recieveMessageFromAndroid", std::move(text));
    }
    static void Send(int type, const std::string& msg) {
        SendRaw(Engine::Format(R"({"type":{0},"msg":{1}})", type, Engine::ToJsonText(msg)));
    }

    bool IsAvailable() const override { return true; }
    Engine::Result<Engine::JavaObject> CurrentActivity() override { return kActivity; }
    Engine::Result<Engine::JavaValue> Call(Engine::JavaObject object, std::string_view method,
                                           const Engine::JavaArguments& arguments) override {
        if (object == kActivity && method == "ReciveMessageFromEngine") {
            received.emplace_back(std::get<int>(arguments.at(0)), std::get<std::string>(arguments.at(1)));
            return Engine::JavaValue{};
        }
        const auto found = results.find(method);
        if (object != kActivity || found == results.end())
            return Engine::Failure{"no such method"};
        return found->second;
    }

private:
    static constexpr Engine::JavaObject kActivity{7};
};

} // namespace Testing
