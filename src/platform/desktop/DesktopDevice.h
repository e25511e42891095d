/*
 * Declares the desktop's version of the engine's device, which keeps no state but a reference to
 * the window, needed to place text input.
 */
#pragma once

#include "engine/platform/Device.h"

namespace Engine {

class Window;

/// The computer that the game runs on.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const Window& window) : m_Window(window) {}

    std::string UniqueId() const override;
    std::string Model() const override;
    std::string Language() const override;
    std::string PlatformName() const override;
    std::string Version() const override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    /// A computer has nothing to shake.
    void Vibrate() override {}
    void KeepAwake(bool awake) override;
    void StartTextInput(Rect screenArea) override;
    void StopTextInput() override;

private:
    void OpenCheckedLink(const std::string& address) override;

    // Borrowed, so the window must outlive the device. Its viewport is asked for at each start of
    // text input, which takes in a resize since the last.
    const Window& m_Window;
};

} // namespace Engine
