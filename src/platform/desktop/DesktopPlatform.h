/*
 * Gathers the desktop's clock, renderer, sound and device behind the engine's platform interface
 * and owns them all for the length of a run. The getters hand out references into this object, so
 * none may be kept after it is gone. The window is only borrowed, and must be created before the
 * platform and destroyed after it.
 */
#pragma once

#include "engine/platform/Achievements.h"
#include "engine/platform/IosBridge.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/WarmHeap.h"
#include "platform/desktop/WindowRenderer.h"

#include <random>

namespace Engine {

/// A window, a sound device and the machine's clock. SDL must be running for as long as it lives.
class DesktopPlatform final : public Platform {
public:
    DesktopPlatform(const Window& window, std::filesystem::path dataFolder)
        : m_DataFolder(std::move(dataFolder)), m_Renderer(WindowRenderer::Create(window)), m_Device(window) {}

    Clock& GetClock() override { return m_Clock; }
    // Returns the narrower type, so that the main loop can be given the window's renderer without
    // a cast.
    WindowRenderer& GetRenderer() override { return *m_Renderer; }
    Audio& GetAudio() override { return m_Audio; }
    Device& GetDevice() override { return m_Device; }
    JavaBridge& GetJava() override { return m_Java; }
    IosBridge& GetIos() override { return m_Ios; }
    Permissions& GetPermissions() override { return m_Permissions; }
    Achievements& GetAchievements() override { return m_Achievements; }
    std::filesystem::path ContentFolder() const override { return System::ContentFolder(); }
    std::filesystem::path DataFolder() const override { return m_DataFolder; }
    std::uint64_t RandomSeed() const override {
        std::random_device entropy;
        // A random_device gives an unsigned int at a time, commonly 32 bits; the distribution
        // joins as many draws as it takes to cover all 64.
        return std::uniform_int_distribution<std::uint64_t>()(entropy);
    }

private:
    // Members are built in this order and destroyed in reverse, so the heap comes before all the
    // others and outlasts them.
    WarmHeap m_Heap;
    std::filesystem::path m_DataFolder;
    SystemClock m_Clock;
    std::unique_ptr<WindowRenderer> m_Renderer;
    MixerAudio m_Audio;
    DesktopDevice m_Device;
    JavaBridge m_Java;
    IosBridge m_Ios;
    Permissions m_Permissions;
    Achievements m_Achievements;
};

} // namespace Engine
