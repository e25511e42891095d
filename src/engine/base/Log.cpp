#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace Engine::Log {
namespace {

spdlog::logger& Printer() {
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%l] %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum PrinterLevel(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: break;
    }
    return spdlog::level::err;
}

} // namespace

void Write(Level level, std::string_view message) {
    Printer().log(PrinterLevel(level), spdlog::string_view_t(message.data(), message.size()));
    OnLine().Raise(level, message);
}

Event<Level, std::string_view>& OnLine() {
    static Event<Level, std::string_view> event;
    return event;
}

void SetPrintedLevel(Level level) {
    Printer().set_level(PrinterLevel(level));
}

void Fatal(std::string_view message) {
    Write(Level::Error, message);
    std::abort();
}

} // namespace Engine::Log
