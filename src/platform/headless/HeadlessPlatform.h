#pragma once

#include "engine/platform/Achievements.h"
#include "engine/platform/IosBridge.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/VirtualClock.h"
#include "platform/render/SoftwareRenderer.h"

namespace Engine {

/// The platform of tests and tools: a virtual clock, no window and no sound. The same set-up gives the same run.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(std::filesystem::path dataFolder) : m_DataFolder(std::move(dataFolder)) {}

    VirtualClock& GetClock() override { return m_Clock; }
    SoftwareRenderer& GetRenderer() override { return m_Renderer; }
    HeadlessAudio& GetAudio() override { return m_Audio; }
    HeadlessDevice& GetDevice() override { return m_Device; }
    JavaBridge& GetJava() override { return *m_Java; }
    IosBridge& GetIos() override { return *m_Ios; }
    Permissions& GetPermissions() override { return *m_Permissions; }
    Achievements& GetAchievements() override { return *m_Achievements; }
    std::filesystem::path ContentFolder() const override { return m_ContentFolder; }
    std::filesystem::path DataFolder() const override { return m_DataFolder; }
    std::uint64_t RandomSeed() const override { return m_Seed; }

    /// An application reads these two when it is created.
    void SetContentFolder(std::filesystem::path folder) { m_ContentFolder = std::move(folder); }
    void SetRandomSeed(std::uint64_t seed) { m_Seed = seed; }

    /// Makes a T and puts it in the place of the phone service that it derives from.
    template <class T, class... Args>
    T& UseStandIn(Args&&... args) {
        auto standIn = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *standIn;
        SlotFor(result) = std::move(standIn);
        return result;
    }

private:
    auto& SlotFor(const JavaBridge& /*service*/) { return m_Java; }
    auto& SlotFor(const IosBridge& /*service*/) { return m_Ios; }
    auto& SlotFor(const Permissions& /*service*/) { return m_Permissions; }
    auto& SlotFor(const Achievements& /*service*/) { return m_Achievements; }

    std::filesystem::path m_DataFolder;
    std::filesystem::path m_ContentFolder = System::ContentFolder();
    std::uint64_t m_Seed = 1;

    VirtualClock m_Clock;
    SoftwareRenderer m_Renderer;
    HeadlessAudio m_Audio;
    HeadlessDevice m_Device;
    std::unique_ptr<JavaBridge> m_Java = std::make_unique<JavaBridge>();
    std::unique_ptr<IosBridge> m_Ios = std::make_unique<IosBridge>();
    std::unique_ptr<Permissions> m_Permissions = std::make_unique<Permissions>();
    std::unique_ptr<Achievements> m_Achievements = std::make_unique<Achievements>();
};

} // namespace Engine
