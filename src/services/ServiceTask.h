#pragma once

#include <string>

/// How a call to an outside service ended.
struct ServiceTask {
    enum class State { Running, Completed, Canceled, Faulted };

    State state = State::Running;
    std::string message{};
};
