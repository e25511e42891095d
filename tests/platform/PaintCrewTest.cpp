/*
 * Checks that PaintCrew::Run hands out each number from 0 to count - 1 exactly once and returns
 * only when all are done, with helper threads and without. The same crew serves 500 rounds, so
 * leftovers of one round would show in the next.
 */
#include "platform/render/PaintCrew.h"

#include <gmock/gmock.h>

#include <set>

namespace Engine {
namespace {

TEST(PaintCrewTest, TakesEachNumberOnceSideBySideRoundAfterRound) {
    PaintCrew crew(3);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int round = 0; round < 500; ++round) {
        // Runs through 1 to 37, so there are rounds with fewer numbers than threads and rounds
        // with many more.
        const int count = 1 + round % 37;
        std::vector<std::atomic<int>> taken(count);
        crew.Run(count, [&](int i) {
            ++taken[i];
            if (round % 50 == 0) {
                // Slow enough that the helpers wake before the caller is through.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // The set is shared by the threads, unlike the counters, which are atomic.
                const std::scoped_lock lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
        });
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(taken[i], 1) << "number " << i << " of " << count << " in round " << round;
    }
    EXPECT_GT(threads.size(), 1U);
}

TEST(PaintCrewTest, WithoutHelpersRunsInOrderOnTheCallersThread) {
    PaintCrew crew(0);
    // With no helpers the plain vector below needs no lock.
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> order;
    crew.Run(4, [&](int i) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order.push_back(i);
    });
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3));
}

} // namespace
} // namespace Engine
