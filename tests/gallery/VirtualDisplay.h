#pragma once

#include "support/Process.h"

#include <cstdint>

namespace Testing {

/// An X server of the test's own, 1600 x 1400 and without a window manager.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The value for DISPLAY; empty when the server did not start.
    const std::string& Name() const { return m_Name; }

    /// Runs xdotool to its end, and gives what it printed.
    std::string Xdotool(std::vector<std::string> arguments) const;
    /// Waits for a visible window with that title, and gives its id; empty when none comes.
    std::string FindWindow(const std::string& title) const;

    /// What a window manager sends for the close button.
    void AskToClose(const std::string& window) const;
    /// As 0xRRGGBB.
    std::uint32_t PixelOf(const std::string& window, int x, int y) const;

private:
    Process m_Server;
    std::string m_Name;
};

} // namespace Testing
