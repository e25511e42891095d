#pragma once

#include "framework/Screen.h"
#include "support/GameTest.h"

namespace Testing {

/// The framework without the game on top: a UI root, the sound channels and the local texts.
class FrameworkTest : public GameTest {
protected:
    FrameworkTest();

    /// A test that prepares the platform or the content overrides this, and calls Boot afterwards.
    void SetUp() override { Boot(); }
    void Boot();
    /// Brings the shipped bundles and their texts into memory.
    void LoadBundles();

    static GameManager& Screens() { return GameManager::Instance(); }
    static PoolManager& Pools() { return PoolManager::Instance(); }
    /// The effects played since the last call.
    std::vector<std::string> TakeEffects();
};

} // namespace Testing
