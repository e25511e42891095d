/*
 * Turns the state of a start-up task into one of three events, so a listener can subscribe to just
 * the outcome it handles.
 */
#pragma once

#include "framework/core/Singletons.h"
#include "services/ServiceTask.h"

/// The front that would start the engine's cloud services. There are none.
class InitEngineServices : public SingletonSceneObject<InitEngineServices> {
public:
    static constexpr std::string_view kEnvironment = "production";

    Event<> OnInitCompleted;
    Event<> OnInitCanceled;
    Event<> OnInitFaulted;

    void InitResultCallback(const ServiceTask& initTask) const {
        switch (initTask.state) {
        case ServiceTask::State::Completed: OnInitCompleted.Raise(); break;
        case ServiceTask::State::Canceled: OnInitCanceled.Raise(); break;
        case ServiceTask::State::Faulted: OnInitFaulted.Raise(); break;
        // A running task has no outcome yet and raises nothing, so the call must come after the
        // task has ended.
        case ServiceTask::State::Running: break;
        }
    }
};
