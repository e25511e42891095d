// Opens every screen that a player can reach, by real taps and in each language, and takes its picture.

#include "engine/base/Files.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"
#include "framework/Constants.h"
#include "support/SampleSaves.h"
#include "support/StoryReader.h"
#include "support/WholeGameTest.h"

#include <regex>
#include <set>

namespace Testing {
namespace {

// In seconds, the unit that Away and the clock's Advance take; Sleep moves the clock by 24 of
// these, which is 86400.
constexpr double kHour = 3600;

// One line of a route. The kind decides which other fields count: index is read for Tap alone,
// until for Repeat alone, and Back, Away and Sleep read none of them.
struct Step {
    enum Kind {
        Tap,    ///< The button with that handler; the one at `index` among several.
        Repeat, ///< Taps that button until a tap can reach the one named by `until`.
        See,    ///< Waits for that screen, and reviews it once it has come to rest.
        Glance, ///< The same for a screen that leaves by itself.
        Read,   ///< Reads the story up to that screen, and reviews it.
        Back,
        Away,  ///< Leaves the window for an hour.
        Sleep, ///< Quits, and is back in the lobby a day later.
    };

    // The type of the third argument picks the constructor. A number becomes the index, as in
    // {Tap, "UIMapSlot.OnBtnSpinOff", 2}, and a string becomes until, as in {Repeat,
    // "UIDMChatRoom.OnTouchSend", "UIDMSelectSlot.OnTouchSelect"}. The defaults allow a bare
    // {Back}.
    Step(Kind kind, std::string_view target = {}, int index = 0) : kind(kind), target(target), index(index) {}
    Step(Kind kind, std::string_view target, std::string_view until) : kind(kind), target(target), until(until) {}

    Kind kind;
    // A view owns nothing, so a step may only name text that outlives it. The string literals in
    // Routes do, however often a route is copied.
    std::string_view target;
    int index = 0;
    std::string_view until;
};
using enum Step::Kind;

// A starting point, the save to start from and the steps to take from there. Paired with a
// language, it is one parameter of TourTest.
struct Route {
    enum Start { Logo, Title, Lobby };

    std::string_view name;
    Start start;
    // Read for the Title and Lobby starts; a Logo start does not put it in the store.
    GAME_DATA save;
    std::vector<Step> steps;
};

// A mid-game save in which the given episode is the next to play: Before(5) sets the last finished
// index to 4.
GAME_DATA Before(int episode) {
    GAME_DATA save = SampleSave(Progress::MidGame);
    save.LAST_EPISODE_INDEX = episode - 1;
    // 25 is the end of the last chapter group, so no question about unlocking comes between the
    // lobby's button and the story.
    save.UNLOCK_CHAPTER_INDEX = 25;
    // The bag starts without hints, and in that state the Hints route taps the hint button.
    std::erase_if(save.ITEMS, [](const ITEM_DATA& item) { return item.ITEM_CODE == Constants::kITEM_HINT; });
    return save;
}

// The table behind both the tour and the plan test. Steps depend on their order, as each acts on
// the screens that the one before has left open. The target of a See, Glance or Read must be a
// class in the catalogue, or the lookup in the plan test throws.
std::vector<Route> Routes() {
    // Every route that names this save gets its own copy, so no route meets what another has
    // played.
    const GAME_DATA midGame = SampleSave(Progress::MidGame);
    const GAME_DATA finished = SampleSave(Progress::Finished);
    // clang-format off
    return {
        {"Opening", Route::Logo, {}, {
            {Glance, "UILogo"}, {Glance, "UIValidClient"}, {See, "UITitle"},
            {Tap, "UITitle.IvroShowAgeText"}, {See, "IvroAgeTextPanel"}, {Back},
            {Back}, {See, "UIPopup"}, {Tap, "UIPopup.OnBtnCancel"},
            {Tap, "UITitle.IvroStartGame"}, {Glance, "UIEntryEffect"}, {See, "UIBackground"},
            {Read, "UICharacter"}, {Read, "UIDistractor"}}},
        {"FirstDay", Route::Title, {.LAST_EPISODE_INDEX = 1}, {
            {Tap, "UITitle.IvroStartGame"}, {See, "UITutorial"}, {Tap, "UITutorial.OnBtnNext"}, {See, "UITutorial"},
            {Repeat, "UITutorial.OnBtnNext", "UIAttendancePopup.OnTouchBtn"}, {See, "UIAttendancePopup"},
            {Tap, "UIAttendancePopup.OnTouchBtn"}, {See, "UIEventPopup"},
            {Tap, "UIEventPopup.OnTouch"}, {Glance, "UIEventPopup"}, {Sleep}, {Tap, "UIAttendancePopup.OnTouchBtn"},
            {Repeat, "UIEventPopup.OnEscapeEvent", "UILobby.OnTouchDailyReward"},
            {Tap, "UILobby.OnTouchDailyReward"}, {See, "UIDailyRewardPopup"}}},
        {"Settings", Route::Lobby, midGame, {
            {Tap, "UIAsset.OnTouchConfig"}, {See, "UIConfig"},
            {Tap, "UIConfig.OnTouchIvroGiftButton"}, {See, "IvroUIGiftPanel"}, {Tap, "IvroUIGiftPanel.OnEscapeEvent"},
            {Tap, "UIConfig.OnTouchRestoreKoreanAccount"}, {See, "UIRestoreAccount"}, {Back},
            {Tap, "UIConfig.OnTouchPrivacy"}, {See, "UIConfig"},
            {Tap, "UIConfig.OnTouchDefault"}, {Tap, "UIConfig.OnTouchLanguage"}, {See, "UILanguage"}}},
        {"Episode", Route::Lobby, {}, {
            {Tap, "UILobby.OnTouchEpisode"}, {Glance, "UIEntryEffect"}, {Read, "UICharacter"}, {Glance, "UITalkBox"},
            {Read, "UIDistractor"}, {Read, "UIInputNickName"}, {Read, "UIHallwayReward"}}},
        {"Hints", Route::Lobby, Before(5), {
            {Tap, "UILobby.OnTouchEpisode"}, {Read, "UICharacter"}, {See, "UIStoryOption"},
            {Tap, "UIStoryOption.OnTouchLog"}, {See, "UITalkLog"}, {Back},
            {Read, "UIDistractor"}, {Tap, "UIDistractor.OnBtnHint"}, {See, "UIUpperBodyPopup"}}},
        {"Storm", Route::Lobby, Before(9), {
            {Tap, "UILobby.OnTouchEpisode"}, {Read, "UIScreenEffect"}, {Read, "UICriticalSituation"},
            {Tap, "UICriticalSituation.OnBtnGoWardrobe"}, {See, "UIWardrobe"},
            {Tap, "UIWardrobeSlot.OnBtnEquip", 1}, {See, "UICostumePopup"}}},
        {"Patrol", Route::Lobby, Before(13), {
            {Tap, "UILobby.OnTouchEpisode"}, {See, "UIMonologue"}, {Tap, "UIMapSlot.OnBtnSpinOff", 2},
            {See, "UIDistractor"}, {Tap, "UIDistractorSlot.OnBtn", 2}, {See, "UISubTitlePopup"}}},
        {"Ending", Route::Lobby, finished, {
            {Tap, "UILobby.OnTouchEpisode"}, {Tap, "UIEndingSelector.OnBtnZD"}, {See, "UIEndingSelector"},
            {Tap, "UIEndingSelector.OnBtnZD"}, {Read, "UIAnimationEffect"}, {Read, "UIFinishedEnding"},
            {Tap, "UIFinishedEnding.OnBtnShare"}, {See, "UISharePopup"}, {Back},
            {Tap, "UIFinishedEnding.OnBtnBack"}, {See, "UIFinishedEnding"}}},
        {"Hallway", Route::Lobby, midGame, {
            {See, "UILobby"}, {Tap, "UILobby.OnTouchQuest"}, {See, "UIHallWay"},
            {Tap, "UIHallWay.OnTouchChangeQuest"}, {See, "UIHallwayChange"}, {Back},
            {Tap, "UIHallWay.OnTouchConfirm"}, {See, "UIQuestReward"}, {Away}, {See, "UIHallWay"},
            {Tap, "UIHallWay.OnTouchConfirm"}, {See, "UIHallwayReward"}}},
        {"Visit", Route::Lobby, midGame, {
            {Tap, "UILobby.OnTouchNextScene"}, {See, "UIAsset"},
            {Tap, "UIMapSlot.OnBtnSpinOff", 1}, {See, "UIMemoryPopup"}, {See, "UIGiftList"},
            {Tap, "UIGift.OnBtn", 1}, {Glance, "UIPreferenceDegreeEffect"}}},
        {"Diary", Route::Lobby, finished, {
            {Tap, "UILobby.OnTouchNextScene"}, {Tap, "UIMap.OnBtnDiary"}, {See, "UIDiary"},
            {Tap, "UIDiary.OnTouchEnding"}, {See, "UIDiaryIllust"}, {Back},
            {Tap, "UIDiary.OnTouchPuzzle"}, {See, "UIDiary"}, {Tap, "UIDiaryPuzzle.OnBtnObtainReward"},
            {Tap, "UIPopup.OnBtnConfirm"}, {Tap, "UIDiary.OnEscapeEvent"}, {Tap, "UILobby.OnTouchLeftScene"},
            {Tap, "UILobby.OnTouchMail"}, {See, "UIMail"}, {Tap, "UIMailSlot.OnBtnShow"}, {See, "UIMailPopup"},
            {Tap, "UIMailPopup.OnBtnConfirm"}, {Tap, "UIMailSelect.OnBtnZF"}, {See, "UIMailSelect"}}},
        {"Cards", Route::Lobby, finished, {
            {Tap, "UILobby.OnTouchCard"}, {See, "UICardTutorial"},
            {Repeat, "UICardTutorial.OnTouchScreen", "UICardTutorial.OnTouchEvent"},
            {Tap, "UICardTutorial.OnTouchEvent"},
            {Tap, "UICardTutorial.OnTouchScreen"}, {See, "UICardList"},
            {Tap, "UICardSlot.OnTouchSlot", 1}, {See, "UICardInfo"},
            {Tap, "UICardInfo.OnTouchExpUp"}, {Tap, "UICardInfo.OnTouchExpUp"}, {Tap, "UICardInfo.OnTouchExpUp"},
            {Tap, "UICardInfo.OnTouchExpUp"}, {See, "UICardInfo"},
            {Tap, "UICardInfo.OnTouchImage"}, {See, "UICardIllust"}}},
        {"Chat", Route::Lobby, midGame, {
            {Tap, "UILobby.OnTouchDM"}, {See, "UIDMTutorial"},
            {Repeat, "UIDMTutorial.OnTouchScreen", "UIDMTutorial.OnTouchEvent"},
            {Tap, "UIDMTutorial.OnTouchEvent"},
            {Repeat, "UIDMChatRoom.OnTouchSend", "UIDMSelectSlot.OnTouchSelect"}, {See, "UIDMChatRoom"},
            {Back}, {See, "UIDMList"},
            {Tap, "UIDMSlot.OnTouchSlot"}, {Repeat, "UIDMChatRoom.OnTouchSend", "UIDMSelectSlot.OnTouchSelect"},
            {Tap, "UIDMSelectSlot.OnTouchSelect"},
            {Glance, "UIDMAffection"}, {Back}, {Tap, "UIDMCharacterSlot.OnTouchSlot", 1},
            {Tap, "UIDMSlot.OnTouchRevertTime"}, {See, "UIDMRevertTimePopup"}}},
        {"Shop", Route::Lobby, midGame, {
            {Tap, "UILobby.OnTouchDLC"}, {See, "UIDLC"}, {Back},
            {Tap, "UIAsset.OnTouchRuby"}, {Tap, "UIEventPopup.OnEscapeEvent"}, {See, "UIShop"},
            {Tap, "UIShop.OnBtnItemTab"}, {See, "UIShop"}, {Tap, "UIShop.OnTouchViewChance"}, {See, "UIViewChance"}}},
    };
    // clang-format on
}

/// What has a depth in the theme and is on no route, and why.
const std::map<std::string, std::string_view> kOffTheRoutes{
    {"UIGuestLoginPopup", "the title signs every player in by itself"},
    {"UINotice", "only a server has notices"},
    {"UICustomBanner", "nothing opens it"},
    {"UINetworkProgress", "a veil that passes while the game loads"},
    {"UIFreeChargingPopup", "no button opens it"},
    {"UIPrivacyPopup", "only iOS asks for consent"},
    {"UIAgePopup", "it opens from the consent popup"},
    {"ZovCustomDialog", "only a phone's SDK opens it"},
    {"ToastMgr", "only a phone's SDK opens it"},
    {"UILobbyCover", "a layer of the lobby, not a screen"},
    {"UIFade", "an effect, not a screen"},
    {"UIToast", "an effect, not a screen"},
    {"UITouchEffect", "an effect, not a screen"},
};

/// The template of each class in the catalogue, which only the compiler could list otherwise.
std::map<std::string, std::string> Catalogue() {
    // A header that cannot be read counts as empty text and gives an empty map. The plan tests
    // notice that: one looks its screens up with at, and the other first asserts that a known pair
    // is there.
    const Result<std::string> header = ReadFile(SCREEN_CATALOGUE);
    const std::string text = header ? *header : "";
    // Matches a class name, a comma, one space and a quoted path of word characters and slashes.
    // UILobby, "Lobby/UILobby" becomes the key UILobby with the value Prefabs/UI/Lobby/UILobby.
    const std::regex entry(R"re((\w+), "([\w/]+)")re");
    std::map<std::string, std::string> templates;
    // The iterator keeps referring to the text and the expression, so both must be named variables
    // that outlive the loop. If a class occurs twice, emplace keeps the first path.
    for (std::sregex_iterator match(text.begin(), text.end(), entry), end; match != end; ++match)
        templates.emplace((*match)[1], "Prefabs/UI/" + (*match)[2].str());
    return templates;
}

// Plays one route in one language. The test body brings the game to the route's start and hands
// each step to Take; the kinds that name a screen end in Review, which checks it and takes the
// picture.
class TourTest : public WholeGameTest, public testing::WithParamInterface<std::tuple<Route, std::string>> {
protected:
    void Take(const Step& step) {
        switch (step.kind) {
        case Step::Tap: Tap(step.target, step.index); break;
        case Step::Back: Back(); break;
        case Step::Repeat: TapUntil(step); break;
        case Step::Away: Away(kHour); break;
        // The game quits before the clock moves, so the whole day passes while it is not running.
        // FirstDay relies on this to meet the attendance popup a second time.
        case Step::Sleep:
            Quit();
            Platform().GetClock().Advance(24 * kHour);
            ReturnToLobby();
            break;
        // Three seconds let the opening movement end, so that the check and the picture show the
        // screen at rest.
        case Step::See: Review(step.target, 3); break;
        // The shorter wait catches the screen before it leaves by itself.
        case Step::Glance: Review(step.target, 0.8); break;
        case Step::Read:
            // The step before may have only just tapped its way into the episode, so reading waits
            // until the story's background is up.
            WaitFor("UIBackground");
            // A reader is made for each step, so successive Reads go on from wherever the story
            // stands. If the target is not reached, the test aborts with the reader's own message.
            if (const auto read = StoryReader(Driver()).ReadTo(step.target); !read)
                Abort(read.message());
            Review(step.target, 3);
            break;
        }
    }

private:
    // Looks every half second whether the second button is within reach, for at most 120 tries, or
    // about 60 seconds of waiting. When the tries run out it simply returns, and the steps that
    // follow meet the screen as it is.
    void TapUntil(const Step& step) {
        constexpr int kMostTries = 120;
        for (int tries = 0; tries < kMostTries && !CanTap(step.until); ++tries) {
            // While the button is out of reach, the round only waits and still counts as a try.
            if (CanTap(step.target))
                Tap(step.target);
            Wait(0.5);
        }
    }

    // Waits for the screen, lets it settle, then looks for flaws and takes the picture. The order
    // matters: a look taken earlier would judge a screen that is still moving.
    void Review(std::string_view screen, double secondsToSettle) {
        WaitFor(screen);
        Wait(secondsToSettle);
        // An expectation rather than an assertion, so a flawed screen still gets its picture and
        // the tour goes on to the next.
        EXPECT_THAT(Look().flaws, testing::IsEmpty()) << screen;
        const auto& [route, language] = GetParam();
        // The counter tells apart the visits to one screen: the Shop route in English yields
        // tour-English-Shop-1-UIDLC, then tour-English-Shop-2-UIShop and
        // tour-English-Shop-3-UIShop.
        Shot(fmt::format("tour-{}-{}-{}-{}", language, route.name, ++m_Reviews, screen));
    }

    // GoogleTest builds a new fixture for each test, so the numbering starts at 1 again for each
    // route and language.
    int m_Reviews = 0;
};

TEST_P(TourTest, EveryScreenOpensWithoutAFlaw) {
    const auto& [route, language] = GetParam();
    // Chosen before the game starts, so that the very first screens already appear in it.
    UseLanguage(language);
    // Optional: without the variable the renderer keeps its scale. Text that does not begin with a
    // number makes std::stof throw.
    if (const char* scale = std::getenv("GLIMMER_SHOT_SCALE"))
        Platform().GetRenderer().SetPixelScale(std::stof(scale));

    // Each start leaves the game where the first step of its routes expects it. For Title the save
    // has to be in the store before the game comes up and reads it.
    switch (route.start) {
    case Route::Logo: Start(); break;
    case Route::Title:
        PrepareSave(Store(), route.save);
        ReachTitle();
        break;
    case Route::Lobby: EnterLobby(route.save); break;
    }
    for (const Step& step : route.steps)
        Take(step);
}

// Crosses the 14 routes with two languages, which makes 28 tests.
INSTANTIATE_TEST_SUITE_P(Route, TourTest,
                         testing::Combine(testing::ValuesIn(Routes()), testing::Values("English", "ChineseSimplified")),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so a route's name has to be a single unique word. The Shop route
                             // becomes ShopInEnglish and ShopInChineseSimplified.
                             return fmt::format("{}In{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

using TourPlanTest = WholeGameTest;

// Holds the route table against the theme in both directions. A name listed as off the routes must
// not be on one, and a name with a depth must be either visited or listed.
TEST_F(TourPlanTest, LeavesOutOnlyWhatNoPlayerCanReach) {
    const std::map<std::string, std::string> templates = Catalogue();
    std::set<std::string> visited;
    for (const Route& route : Routes()) {
        for (const Step& step : route.steps) {
            // Only these kinds name a screen. Tap and Repeat name a handler, such as
            // UIShop.OnBtnItemTab, which the catalogue does not hold.
            if (step.kind != See && step.kind != Glance && step.kind != Read)
                continue;
            // Routes name classes, while the depths go by the template's file name, so the class
            // is translated first: Prefabs/UI/Lobby/UILobby gives UILobby.
            const std::string name = std::filesystem::path(templates.at(std::string(step.target))).filename();
            EXPECT_FALSE(kOffTheRoutes.contains(name)) << name << " is on a route after all";
            visited.insert(name);
        }
    }

    // The table and the header were enough so far; the theme comes from the running game.
    Open();
    for (const auto& [name, depth] : App().Templates().Theme().at("depths").items())
        EXPECT_TRUE(visited.contains(name) || kOffTheRoutes.contains(name)) << "No route visits " << name;
}

// Builds each template once, whether or not a route leads to it.
TEST_F(TourPlanTest, EveryCataloguedTemplateBuilds) {
    const std::map<std::string, std::string> templates = Catalogue();
    // Guards the loop below: if the expression no longer fitted the header, the map would be empty
    // and the test would pass without building anything.
    ASSERT_THAT(templates, testing::Contains(testing::Pair("UILobby", "Prefabs/UI/Lobby/UILobby")));
    EnterLobby();
    for (const auto& [name, path] : templates)
        EXPECT_TRUE(App().Templates().InstantiateInactive(path, App().GetScene().Root())) << name;
}

} // namespace
} // namespace Testing
