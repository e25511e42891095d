/*
 * Listens to the engine's log during a test, and fails the test on a warning or error that no
 * expectation matches. ExpectLog and AllowLog fill one list, which Check searches for each line
 * and the destructor goes through for what was never met. An expectation must therefore be added
 * before its line is logged.
 */
#include "support/LogTest.h"

namespace Testing {

using Engine::Log::Level;

LogTest::LogTest()
    : m_Listener(Engine::Log::OnLine().Subscribe([this](Level level, std::string_view line) { Check(level, line); })) {
    Engine::Log::SetPrintedLevel(Level::Warning);
}

LogTest::~LogTest() {
    for (const auto& [text, where, isMet] : m_Expectations) {
        if (!isMet)
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "Never logged: " << text;
    }
}

void LogTest::ExpectLog(std::string text, Where where) {
    m_Expectations.push_back({std::move(text), where});
}

void LogTest::AllowLog(std::string text) {
    // Met from the start, so the destructor never asks for it.
    m_Expectations.push_back({.text = std::move(text), .isMet = true});
}

void LogTest::Check(Level level, std::string_view line) {
    bool isExpected = level == Level::Info;
    // The search does not stop at the first match, since one line may meet several expectations.
    // Info lines can meet them too.
    for (Expectation& expectation : m_Expectations) {
        if (line.find(expectation.text) != std::string_view::npos) {
            expectation.isMet = true;
            isExpected = true;
        }
    }
    if (!isExpected)
        ADD_FAILURE() << "Unexpected " << (level == Level::Error ? "error: " : "warning: ") << line;
}

} // namespace Testing
