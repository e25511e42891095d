#pragma once

#include "playtest/StoryReader.h"

#include <gtest/gtest.h>

namespace Testing {

/// For ASSERT_TRUE, which then prints the failure.
inline testing::AssertionResult Succeeds(const Engine::Status& status) {
    return testing::AssertionResult(static_cast<bool>(status)) << status.Error();
}

/// The tools' story reader, with answers for an assertion.
///
///     ASSERT_TRUE(StoryReader(Driver()).ReadToEnd());
class StoryReader : private Playtest::StoryReader {
    using Reader = Playtest::StoryReader;

public:
    using Reader::kNickname;
    using Reader::Reader;

    testing::AssertionResult ReadToEnd() { return Succeeds(Reader::ReadToEnd()); }
    testing::AssertionResult ReadTo(std::string_view screen) { return Succeeds(Reader::ReadTo(screen)); }
    testing::AssertionResult ReadUntil(const std::function<bool()>& condition) {
        return Succeeds(Reader::ReadUntil(condition));
    }
};

} // namespace Testing
