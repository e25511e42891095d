#pragma once

#include "app/Game.h"
#include "support/GameTest.h"

namespace Testing {

/// A test of the game as it ships. Its program links `app` as well as `test_support`.
class WholeGameTest : public GameTest {
protected:
    WholeGameTest() : GameTest(DescribeGame()) {}
};

} // namespace Testing
