/*
 * Runs the rounds of the damage tests and judges how they end. Each round is fixed by its seed,
 * which sets the mutator, the platform's random numbers and the language, so a printed seed is
 * enough to repeat it. Log lines above the info level are collected for Complained, and a watchdog
 * ends a round that hangs. The remaining helpers get the player past start-up and greetings
 * without failing when a button is missing, since damage may have removed it.
 */
#include "DamageTest.h"

#include "engine/base/Format.h"
#include "engine/json/Mapper.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RandomPlayer.h"
#include "support/SampleSaves.h"

#include <csignal>
#include <sys/time.h>

namespace Testing {
namespace {

using namespace Engine;

// An unset variable becomes an empty text, as a null pointer cannot make a string. Like other text
// that is no number, it yields the fallback.
int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return ParseInt(text ? text : "").value_or(fallback);
}

/// Ends the process when its life takes too long. It counts processor time, which a busy machine does not stretch.
class Watchdog {
public:
    Watchdog() {
        // Aborting leaves the seed printed last as the one that hung.
        std::signal(SIGPROF, [](int /*signal*/) { std::abort(); });
        Set(60);
    }
    // The timer belongs to the whole process, so the end of a copy would switch it off for the
    // original.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() { Set(0); }

private:
    static void Set(int seconds) {
        // The interval stays zero, so the timer fires once. Zero seconds disarm it, which is how
        // the destructor calls it off.
        const itimerval timer{.it_value = {.tv_sec = seconds}};
        setitimer(ITIMER_PROF, &timer, nullptr);
    }
};

} // namespace

// The list of complaints is declared before the subscription, so it exists before the first line
// arrives and outlives the last.
DamageTest::DamageTest()
    : m_Listener(Log::OnLine().Subscribe([this](Log::Level level, std::string_view line) {
          if (level != Log::Level::Info)
              m_Complaints.emplace_back(line);
      })) {
    AllowLog("");
}

void DamageTest::ForEachSeed(int count, const std::function<void()>& round) {
    const int first = Setting("GLIMMER_SEED", 1);
    // GLIMMER_SEED=17 with GLIMMER_SEEDS=1 repeats seed 17 alone. A failure ends the loop, so the
    // last seed printed is the one to look at.
    for (int seed = first; seed < first + Setting("GLIMMER_SEEDS", count) && !HasFailure(); ++seed) {
        fmt::print(stderr, "GLIMMER_SEED={}\n", seed); // A crash leaves no other trace of it.
        const Watchdog watchdog;
        m_Mutator = Mutator(static_cast<unsigned>(seed));
        m_Complaints.clear();
        Platform().GetClock() = {};
        Platform().SetRandomSeed(static_cast<std::uint64_t>(seed));
        UseLanguage(seed % 3 == 0 ? "ChineseSimplified" : "English");
        round();
        Quit();
        // The game is closed first, then its store is deleted, so nothing of this save reaches the
        // next round.
        std::filesystem::remove(DataFolder() / KeyValueStore::kFileName);
    }
}

GAME_DATA DamageTest::LivedInSave() {
    constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
    const std::int64_t then = Now() - kDay;
    GAME_DATA save = SampleSave(m_Mutator.OneIn(2) ? Progress::MidGame : Progress::Finished);
    // Gives an episode from 1 to 31.
    save.LAST_EPISODE_INDEX = 1 + static_cast<int>(m_Mutator.Below(31));
    save.UNLOCK_CHAPTER_INDEX = 25;
    save.DT = save.ACTIVE_DT = save.GET_ALL_DT = save.SHOP_AD_DT = save.HINT_AD_DT = then;
    save.ATTENDANCE_DT = m_Mutator.OneIn(3) ? then : Now();
    save.USED_ITEMS = {{Constants::kITEM_RUBY, 300}, {Constants::kITEM_TICKET, 2}};
    save.GIFTS = {{CHAR_101, {Constants::kITEM_GIFT_ZA}}};
    // A hundredth of a day is 14.4 minutes, so the quest is still running while its advertisement
    // time has passed.
    save.QUEST = {.INDEX = 1, .EDDT = Now() + kDay / 100, .AD_EDDT = then};
    save.DAILY_REWARD = {.PID = 1, .EDDT = Now() + 3 * kDay, .OBTAIN_DT = then};
    save.DM = {.TUTORIAL = then,
               .CHARACTER = {{.CHAR_CODE = 1, .QTY = 10, .ORDER = 2, .SELECT = {{6101011, then}}}},
               .PURCHASE = {{6102, then}},
               .STORY = {{6901, then}, {6101, then}}};
    save.CARD = {.CARD_INFO = {{.INDEX = 4101, .LEVEL = 1, .EXP = 1, .ORDER = 1}, {.INDEX = 4102, .LEVEL = 2}},
                 .TUTORIAL = then};
    save.ITEMS.insert(save.ITEMS.end(), {{4101, 1}, {4102, 1}});
    // The second letter has only a number and a reward, which tries the defaults of the other
    // fields. The numbers differ by one to stay distinct.
    save.MAIL = {{{.MAIL_ID = then, .TITLE = "Post", .STDT = then, .EDDT = Now() + kDay, .REWARD = save.USED_ITEMS}},
                 {{.MAIL_ID = then + 1, .REWARD = {{Constants::kITEM_GIFT_RND_BOX, 2}}}}};
    return save;
}

bool DamageTest::TryToEnter() {
    Start();
    for (int second = 0; second < kPatienceSeconds; ++second) {
        Wait(1);
        TapIfThere("UIValidClient.OnTouchSkip");
        if (TapIfThere("UITitle.IvroStartGame")) {
            Wait(2);
            // The tap alone proves nothing: the player is in only if the title has gone two
            // seconds later.
            return !IsShown("UITitle");
        }
    }
    return false;
}

void DamageTest::TryToOpen(std::string_view handler) {
    // Each miss closes one thing that may cover the button. After ten the helper gives up quietly,
    // as the button may not exist in a damaged game.
    for (int tries = 0; tries < 10 && !TapIfThere(handler); ++tries) {
        Back();
        Wait(0.5);
    }
    Wait(1);
}

void DamageTest::OpenAnything() {
    for (int tries = 0; tries < 10; ++tries) {
        std::vector<Inspection::Control> buttons = Look().buttons;
        std::erase_if(buttons, [](const auto& button) { return !button.handler.starts_with("UILobby"); });
        // Only buttons visible now are candidates, but TryToOpen looks for the chosen one again
        // and can close what has appeared since.
        if (!buttons.empty())
            return TryToOpen(m_Mutator.Pick(buttons).handler);
        Back();
        Wait(0.5);
    }
}

// Unlike a plain tap, a missing button is no failure here. Search and tap use the same look, so
// the position belongs to the button found.
bool DamageTest::TapIfThere(std::string_view handler) {
    const Playtest::Sight sight = Look();
    const auto button = std::ranges::find(sight.buttons, handler, &Inspection::Control::handler);
    if (button != sight.buttons.end())
        TapAt(button->position);
    return button != sight.buttons.end();
}

void DamageTest::Play(int actions) {
    // Read before play as the measure for afterwards. If the damage left no readable save, there
    // is nothing to compare and the check is skipped.
    const Result<GAME_DATA> before = FromJsonText<GAME_DATA>(Store().GetString("GAME_DATA"));
    RandomPlayer player(Driver(), static_cast<unsigned>(m_Mutator.Below(1U << 30)));
    bool mayHaveStartedOver = false;
    for (int action = 0; action < Setting("GLIMMER_ACTIONS", actions); ++action) {
        const Playtest::Sight sight = player.Act();
        // The settings may let the player start over, which rightly empties the endings, so a
        // visit there lifts the check.
        mayHaveStartedOver |= std::ranges::count(sight.screens, "UIConfig") > 0;
    }
    Driver().Capture();

    Quit();
    if (!before)
        return;
    const GAME_DATA after = Saved();
    if (!mayHaveStartedOver) {
        EXPECT_THAT(after.ENDING_LIST, testing::IsSupersetOf(before->ENDING_LIST));
    }
}

testing::AssertionResult DamageTest::Complained(std::string_view text) const {
    // The default empty text is found in any line, so Complained() without an argument asks
    // whether there was a complaint at all.
    const auto hasText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return testing::AssertionResult(std::ranges::any_of(m_Complaints, hasText))
           << "\"" << text << "\" in " << testing::PrintToString(m_Complaints);
}

} // namespace Testing
