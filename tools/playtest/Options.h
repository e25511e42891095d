#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace Engine {
class HeadlessPlatform;
}

namespace Playtest {

/// The program's arguments. What they leave out stays as the headless platform has it.
struct Options {
    static constexpr std::string_view kUsage =
        "playtest --data DIR [--content DIR] [--seed N] [--now 2027-01-10T09:00:00] [--language English]";

    /// The arguments after the program's name.
    static Engine::Result<Options> Parse(std::span<const std::string_view> arguments);

    void ApplyTo(Engine::HeadlessPlatform& platform) const;

    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> contentFolder;
    std::optional<std::int64_t> seed;
    std::optional<std::int64_t> utcMilliseconds;
    std::optional<std::string> language;
};

} // namespace Playtest
