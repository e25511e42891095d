#pragma once

#include "framework/core/Y8Object.h"

/// The boot object. It brings the managers up, opens the first screens, and tears the game down for a restart.
class Initialization : public Y8Object {
public:
    /// It lasts for the whole run, because a restart runs on it.
    void DisposeObject() override {}

    /// The half of the start-up that follows the logo, and that a restart repeats.
    static void ReadyToStart();
    /// Closes every screen in the next frame and starts again. Lower modules ask for it with ::RestartGame().
    void RestartGame();
    static void LoadLocalText();

    /// For a platform that has to settle consent or its display first: these lead to the logo after half a second.
    void InitPrivacy();
    static void InitToPreConsentChecking();
    Routine WaitForGraphicsDevice();

private:
    void OnCreate() override;
    void Start() override { InitToReady(); }

    static void InitSound();
    static void ApplySettings();
    static void InitToReady();
    void FinishRestart();
    void WarnOfFailedSave();

    bool m_IsRestarting = false;
    RoutineHandle m_QuietAfterWarning;
    Subscription m_RestartRequests;
    Subscription m_StoreConnection;
    Subscription m_FailedSaves;

    DESCRIBE_COMPONENT(Initialization, Y8Object)
};
