#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace Engine {

/// What the machine says about itself, and the small things it does on request.
class Device {
public:
    virtual ~Device() = default;

    /// The same on every start, and different on another machine.
    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    /// The player's language by its English name: "English", "ChineseSimplified", "Korean" ... or "Unknown".
    virtual std::string Language() const = 0;
    /// "Linux", "Android" ...
    virtual std::string PlatformName() const = 0;
    /// The application's version, such as "1.4.1".
    virtual std::string Version() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Opens an http, https or mailto address outside the game. An empty one does nothing; any other is refused with a
    /// warning, because addresses also come from tables and servers.
    void OpenLink(std::string_view address);

    virtual void Vibrate() = 0;
    virtual void KeepAwake(bool awake) = 0;

    /// Turns typing on. The input method's window keeps clear of the area: screen pixels from the bottom left.
    virtual void StartTextInput(Rect screenArea) = 0;
    virtual void StopTextInput() = 0;

private:
    virtual void OpenCheckedLink(const std::string& address) = 0;
};

} // namespace Engine
