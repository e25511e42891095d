// Every other test trusts the fixtures to fail when they should.

#include "support/GameTest.h"

#include <gtest/gtest-spi.h>

namespace Testing {
namespace {

using FixtureTest = GameTest;

TEST_F(FixtureTest, AnUnexpectedWarningFails) {
    // The macro takes the failure out of this test's own results and passes only if there was
    // exactly one, containing this text.
    EXPECT_NONFATAL_FAILURE(Engine::Log::Warning("out of the blue"), "Unexpected warning: out of the blue");
}

TEST_F(FixtureTest, AStepThatCannotBeDoneEndsTheTestAndTellsWhatIsOnScreen) {
    Build(R"({"Label": {"Text": "Only this"}})");
    bool wentOn = false;
    // Tap reports the failure and then throws. The exception is caught inside the lambda so that
    // the macro can go on to inspect the failure, and wentOn stays false because the line after
    // Tap is never reached.
    const auto tap = [&] {
        try {
            Tap("UIPopup.OnBtnConfirm");
            wentOn = true;
        } catch (const testing::AssertionException&) { // GoogleTest catches it in the same way.
        }
    };
    EXPECT_NONFATAL_FAILURE(tap(), "Only this");
    EXPECT_FALSE(wentOn);
}

TEST_F(FixtureTest, AStandInTakesThePlaceOfTheJavaSide) {
    class Android : public Engine::JavaBridge {
        Engine::Result<Engine::JavaValue> GetStatic(std::string_view /*className*/,
                                                    std::string_view /*field*/) override {
            return {33};
        }
    };
    const auto ask = [this] { return Platform().GetJava().GetStatic("android/os/Build$VERSION", "SDK_INT"); };
    EXPECT_THAT(ask().Error(), testing::HasSubstr("not available"));

    Platform().UseStandIn<Android>();
    EXPECT_EQ(*Engine::JavaResult<int>(ask()), 33);
    // A value of another type is a failed result; 33 is not converted to true.
    EXPECT_FALSE(Engine::JavaResult<bool>(ask()));
}

} // namespace
} // namespace Testing
