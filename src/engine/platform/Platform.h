#pragma once

#include <cstdint>
#include <filesystem>

namespace Engine {

class Achievements;
class Audio;
class Clock;
class Device;
class IosBridge;
class JavaBridge;
class Permissions;
class Renderer;

/// Everything that the engine asks of the machine under it. A platform outlives the applications that run on it.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Clock& GetClock() = 0;
    virtual Renderer& GetRenderer() = 0;
    virtual Audio& GetAudio() = 0;
    virtual Device& GetDevice() = 0;

    /// The services of a phone. Elsewhere they answer "not available".
    virtual JavaBridge& GetJava() = 0;
    virtual IosBridge& GetIos() = 0;
    virtual Permissions& GetPermissions() = 0;
    virtual Achievements& GetAchievements() = 0;

    /// The packed content, which is only read.
    virtual std::filesystem::path ContentFolder() const = 0;
    /// Where the save and the bundle cache live.
    virtual std::filesystem::path DataFolder() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
};

} // namespace Engine
