/*
 * Lets a random player loose on the whole game, from three kinds of save in two languages, and
 * checks that the screen has no flaws, that no item count falls below zero and that a way home
 * remains. One seed sets both the player's choices and the game's own chance, so a failure can be
 * played again. The actions are split into lives, and a new life closes the game, writes the
 * sample save and goes to the title.
 */
#include "engine/base/Format.h"
#include "support/RandomPlayer.h"
#include "support/SampleSaves.h"
#include "support/WholeGameTest.h"

#include <set>

namespace Testing {
namespace {

// A variable that is not set, or is not a number, gives the fallback.
int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return Engine::ParseInt(text ? text : "").value_or(fallback);
}

/// For a longer hunt, set GLIMMER_ACTIONS and GLIMMER_SEED.
class RandomPlayTest : public WholeGameTest, public testing::WithParamInterface<std::tuple<Progress, std::string>> {
protected:
    // Reads the save anew, so it sees what the game has stored by now.
    void ExpectNoDebt() {
        const GAME_DATA save = Saved();
        EXPECT_FALSE(save.IS_BAN);
        for (const ITEM_DATA& item : save.ITEMS)
            EXPECT_GE(item.QTY, 0) << "of item " << item.ITEM_CODE;
    }
};

TEST_P(RandomPlayTest, NeverBreaksNeverOwesAndAlwaysFindsTheWayHome) {
    // Now and then the player deletes the account, so each life starts from the sample again.
    constexpr int kActionsInALife = 3000;
    // This must stay below the length of a life, so that a lost player is noticed within one.
    constexpr int kLostForGood = 2900;
    const auto& [progress, language] = GetParam();
    const int seed = Setting("GLIMMER_SEED", 1);
    UseLanguage(language);
    RandomPlayer player(Driver(), static_cast<unsigned>(seed));
    std::set<std::string> screens;

    for (int action = 0; action < Setting("GLIMMER_ACTIONS", 2 * kActionsInALife) && !HasFailure(); ++action) {
        SCOPED_TRACE(Engine::Format("seed {0}, action {1}", seed, action));
        // A player who has not been home for 300 actions or more gets no new life here. Starting
        // again would hide that they are lost, so the count runs on towards the limit.
        if (action % kActionsInALife == 0 && player.ActionsSinceHome() < kActionsInALife / 10) {
            Quit();
            // Adding the action makes the lives differ but keeps them repeatable: seed 1 gives 1
            // for the first life and 3001 for the second.
            Platform().SetRandomSeed(static_cast<std::uint64_t>(seed) + static_cast<std::uint64_t>(action));
            // The save is written after the game has quit and before it starts again, so the
            // running game cannot overwrite it.
            PrepareSave(Store(), SampleSave(progress));
            ReachTitle();
        }

        const Playtest::Sight sight = player.Act();
        screens.insert(sight.screens.begin(), sight.screens.end());
        EXPECT_THAT(sight.flaws, testing::IsEmpty());
        if (player.ActionsSinceHome() > kLostForGood)
            Abort("There is no way back to the title or the lobby");
        if (action % 20 == 0)
            ExpectNoDebt();
    }
    RecordProperty("screens", testing::PrintToString(screens.size()));
}

// Joins the two parameters into a name such as NewEnglish, because test names may not hold spaces
// or punctuation.
std::string CaseName(const testing::TestParamInfo<RandomPlayTest::ParamType>& info) {
    return Engine::EnumName(std::get<0>(info.param)) + std::get<1>(info.param);
}

// Three kinds of progress in two languages make six cases.
INSTANTIATE_TEST_SUITE_P(From, RandomPlayTest,
                         testing::Combine(testing::Values(Progress::New, Progress::MidGame, Progress::Finished),
                                          testing::Values("English", "ChineseSimplified")),
                         CaseName);

} // namespace
} // namespace Testing
