#include "engine/json/Mapper.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RandomPlayer.h"
#include "support/SampleSaves.h"
#include "support/WholeGameTest.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;

/// Stored without a flush before each action, so that it reaches the disk with whatever that action saves.
constexpr std::string_view kActionKey = "TestAction";

/// What the doomed process tells the test through shared memory.
struct Diary {
    struct Page {
        int lastSavingAction = 0;
        std::size_t saveHash = 0;
    };

    /// The page of the last finished action is pages[finished % 2], so a death in mid-sentence spoils nothing.
    std::array<Page, 2> pages;
    std::atomic<int> finished = 0;
    std::atomic<int> saves = 0;
};

class SuddenDeathTest : public WholeGameTest, public testing::WithParamInterface<unsigned> {
protected:
    ~SuddenDeathTest() override { munmap(m_Diary, sizeof(Diary)); }

    std::size_t SaveHash() { return std::hash<std::string>{}(Store().GetString("GAME_DATA")); }

    [[noreturn]] void PlayUntilKilled(unsigned seed) {
        Start();
        RandomPlayer player(Driver(), seed);
        for (int action = m_Diary->finished + 1;; ++action) {
            Diary::Page page = m_Diary->pages[(action - 1) % 2];
            Store().SetInt(kActionKey, action);
            player.Act();
            if (std::exchange(page.saveHash, SaveHash()) != SaveHash()) {
                page.lastSavingAction = action;
                ++m_Diary->saves;
            }
            m_Diary->pages[action % 2] = page;
            m_Diary->finished = action;
        }
    }

    /// Some die while starting; most soon after a save, when the next is likeliest to be under way.
    void PlayAndKill(std::mt19937& random) {
        const int savesBefore = m_Diary->saves;
        const auto seed = static_cast<unsigned>(random());
        const pid_t child = fork();
        if (child == 0)
            PlayUntilKilled(seed);

        const bool whileStarting = random() % 5 == 0;
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!whileStarting && m_Diary->saves == savesBefore && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
        kill(child, SIGKILL);

        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died by itself, with seed " << seed;
    }

    Diary* m_Diary =
        new (mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Diary;
};

TEST_P(SuddenDeathTest, EveryStartFindsAWholeSaveWithAllThatWasFlushed) {
    constexpr int kDeaths = 50;
    std::mt19937 random(GetParam());
    PrepareSave(Store(), SampleSave(Progress::MidGame));

    for (int death = 0; death < kDeaths && !HasFailure(); ++death) {
        m_Diary->pages[m_Diary->finished % 2].saveHash = SaveHash();
        Quit();
        PlayAndKill(random);

        const Diary::Page& known = m_Diary->pages[m_Diary->finished % 2];
        const int storedAction = Store().GetInt(kActionKey);
        EXPECT_TRUE(Engine::FromJsonText<GAME_DATA>(Store().GetString("GAME_DATA")));
        EXPECT_GE(storedAction, known.lastSavingAction);
        // Only the action that was cut short can have stored something that the diary does not know.
        EXPECT_TRUE(storedAction > m_Diary->finished || SaveHash() == known.saveHash);
    }

    EXPECT_GT(m_Diary->saves, 0);
    Quit();
    ReachTitle();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SuddenDeathTest, testing::Values(1U, 2U, 3U, 4U));

} // namespace
} // namespace Testing
