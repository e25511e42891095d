#pragma once

#include "engine/base/Event.h"

#include <fmt/core.h>

#include <string_view>

/// The log, on standard error. Formats are checked at compile time, so outside text can only be an argument.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Raised for every line, after it is written.
Event<Level, std::string_view>& OnLine();

/// Lines below this level are still raised but no longer printed.
void SetPrintedLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Ends the process over a mistake in the code. Bad data is never a reason to call it.
[[noreturn]] void Fatal(std::string_view message);

} // namespace Engine::Log
