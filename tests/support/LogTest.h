#pragma once

#include "engine/base/Log.h"

#include <gmock/gmock.h>

#include <source_location>

// A macro of GoogleMock, and also a column of the event table.
#undef ACTION

namespace Testing {

/// The line of a test that called a fixture, so that a failure can name it.
using Where = std::source_location;

/// A test that fails on any error or warning that it did not expect.
class LogTest : public testing::Test {
protected:
    LogTest();
    ~LogTest() override;

    /// Before the test ends, a line that contains the text must be logged. It may be logged many times.
    void ExpectLog(std::string text, Where where = Where::current());
    /// Such a line may be logged, but need not be.
    void AllowLog(std::string text);

private:
    struct Expectation {
        std::string text;
        Where where;
        bool isMet = false;
    };

    void Check(Engine::Log::Level level, std::string_view line);

    std::vector<Expectation> m_Expectations;
    Engine::Subscription m_Listener;
};

} // namespace Testing
