/*
 * Reads the command line as pairs of name and value, and applies them to a headless platform.
 * Parse gives each pair to Set, stops at the first one refused and finally insists on a data
 * folder. A name given twice keeps its last value. ApplyTo touches only what was given, except
 * that the clock is put on the system's zone in any case.
 */
#include "playtest/Options.h"

#include "engine/base/Format.h"
#include "platform/headless/HeadlessPlatform.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace Playtest {
namespace {

using namespace Engine;

/// A time in the zone of TZ, as milliseconds of UTC.
std::optional<std::int64_t> ParseLocalTime(std::string_view text) {
    // strptime needs a terminated string, which a view does not promise.
    const std::string terminated(text);
    std::tm time{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // Text left over after the seconds, such as a "Z", is refused.
    if (!end || *end != '\0')
        return std::nullopt;
    using namespace std::chrono;
    // strptime accepts any day up to 31, and mktime would turn February 30 into a day in March.
    // The calendar check refuses it. The tm counts years from 1900 and months from 0.
    if (!(year(1900 + time.tm_year) / (time.tm_mon + 1) / time.tm_mday).ok())
        return std::nullopt;
    // Lets mktime work out whether summer time applies on that date; the zero set above would mean
    // that it does not.
    time.tm_isdst = -1;
    return std::int64_t{std::mktime(&time)} * 1000;
}

// False means either an unknown name or an unreadable value, and Parse reports both in the same
// words.
bool Set(Options& options, std::string_view name, std::string_view value) {
    if (name == "--seed") {
        options.seed = ParseInt64(value);
        return options.seed.has_value();
    }
    if (name == "--now") {
        options.utcMilliseconds = ParseLocalTime(value);
        return options.utcMilliseconds.has_value();
    }
    if (name == "--data")
        options.dataFolder = value;
    else if (name == "--content")
        options.contentFolder = value;
    else if (name == "--language")
        options.language = value;
    else
        return false;
    return true;
}

} // namespace

Result<Options> Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        if (arguments.size() < 2)
            return Failure{fmt::format("{} needs a value", arguments[0])};
        if (!Set(options, arguments[0], arguments[1]))
            return Failure{fmt::format("{} {} is not understood", arguments[0], arguments[1])};
    }
    if (options.dataFolder.empty())
        return Failure{"--data is required"};
    return options;
}

void Options::ApplyTo(HeadlessPlatform& platform) const {
    platform.GetClock().UseSystemZone();
    if (contentFolder)
        platform.SetContentFolder(*contentFolder);
    // A negative seed wraps around: -1 becomes the largest 64-bit number.
    if (seed)
        platform.SetRandomSeed(static_cast<std::uint64_t>(*seed));
    if (utcMilliseconds)
        platform.GetClock().SetUtcMilliseconds(*utcMilliseconds);
    if (language)
        platform.GetDevice().language = *language;
}

} // namespace Playtest
