/*
 * Answers questions about the machine from public fields, and turns requests to it into changes of
 * such fields, so nothing reaches the real system. The clipboard serves both ways: what is set is
 * what is read back. The version alone has no field and comes from System.
 */
#pragma once

#include "engine/platform/Device.h"
#include "platform/System.h"

#include <vector>

namespace Engine {

/// A made-up machine. A test sets what it says about itself, and reads what it was asked to do.
class HeadlessDevice final : public Device {
public:
    std::string uniqueId = "0123456789abcdef0123456789abcdef";
    std::string model = "Headless";
    std::string language = "English";
    std::string platformName = "Linux";
    std::string clipboard;

    std::vector<std::string> openedLinks;
    // A running count, whereas the two flags below hold just the latest state asked for.
    int vibrations = 0;
    bool isKeptAwake = false;
    bool isTyping = false;

    std::string UniqueId() const override { return uniqueId; }
    std::string Model() const override { return model; }
    std::string Language() const override { return language; }
    std::string PlatformName() const override { return platformName; }
    std::string Version() const override { return System::ApplicationVersion(); }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Vibrate() override { ++vibrations; }
    void KeepAwake(bool awake) override { isKeptAwake = awake; }
    void StartTextInput(Rect /*screenArea*/) override { isTyping = true; }
    void StopTextInput() override { isTyping = false; }

private:
    // Kept in the order of the calls, repeats included.
    void OpenCheckedLink(const std::string& address) override { openedLinks.push_back(address); }
};

} // namespace Engine
