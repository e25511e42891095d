/*
 * Tests the way from the first start to the title, and what the title offers: bundle copies and
 * downloads, the version check, sign-in, notices and banners. Most tests reach the title first and
 * then write straight into the server data that the screens read. A loopback server supplies
 * bundles and pictures and records the requests, which shows what was fetched and how often. Quit
 * followed by another start keeps the data folder, so a later run meets what an earlier one
 * stored.
 */
#include "engine/assets/Image.h"
#include "engine/base/Files.h"
#include "framework/Screen.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "services/LinkSettings.h"
#include "support/LoopbackServer.h"
#include "support/WholeGameTest.h"
#include "title/UIValidClient.h"
#include "title/notice/UINoticeSlot.h"
#include "title/notice/WebPictures.h"

#include <regex>

namespace {

class TitleTest : public Testing::WholeGameTest {
protected:
    /// The percentage of the download line, or -1.
    int ShownPercent() const {
        // Matches a whole label such as "Downloading 42% (1.25MB/3.00MB)" and yields 42. It is
        // static because the label is polled again and again.
        static const std::regex kLine(R"(Downloading (\d+)% \(\d+\.\d\dMB/\d+\.\d\dMB\))");
        for (const std::string& label : Look().labels) {
            if (std::smatch match; std::regex_match(label, match, kLine))
                return std::stoi(match[1]);
        }
        return -1;
    }

    /// Serves the shipped bundles as version 7, and turns the check that a start has just opened to that host.
    void StartOnContentHost(Testing::LoopbackServer& server) {
        Start();
        // The 7 in each path is the BUNDLE_VERSION set below.
        for (const auto& file :
             std::filesystem::directory_iterator(App().GetResources().StreamingAssetsFolder() / "Android"))
            server.Answer("/AOS/7/" + file.path().filename().string(), {.body = *ReadFile(file)});
        App().Singleton<std::optional<LinkSettings>>() = LinkSettings{.ContentHost = server.Url()};
        WaitFor("UIValidClient");
        DataManager::Instance().ServerData().PLATFORM.BUNDLE_VERSION = 7;
        // The check is run again by hand, because the one that came with the start did not know
        // this host and version.
        GameManager::Instance().GetObject<UIValidClient>()->LoadServerBundleData();
        // Ends either with the question whether to download or, when there is nothing to fetch,
        // with the check closed.
        WaitInRealTime([this] { return IsShown("UIPopup") || !IsShown("UIValidClient"); });
    }

    static std::string Png(int width, int height) {
        return EncodePng({width, height, true, std::vector(static_cast<std::size_t>(width * height), 0xFF3A9A92U)});
    }

    // A row counts once its picture has a height, so the size of the result also tells how many
    // pictures have loaded. Lower rows have smaller values.
    static std::vector<float> NoticeTops() {
        std::vector<float> tops;
        SceneObject& board = GameManager::Instance().GetLayer<UINotice>()->Object();
        for (const auto& row : board.Find("Board/Content")->Children()) {
            if (row->GetComponent<UINoticeSlot>()->GetTextureHeight() > 0)
                tops.push_back(row->Position().y);
        }
        return tops;
    }
};

TEST_F(TitleTest, TheFirstStartCopiesUnderTheIntroAndLaterOnesGoStraightToTheTitle) {
    Start();
    Wait(0.5);
    Shot("logo");
    WaitForClose("UILogo", 0.6);

    // Starting at -1 lets a first reading of 0 pass, and makes the check for 100 fail if the line
    // was never seen.
    int percent = -1;
    WaitInRealTime([&] {
        if (const int shown = ShownPercent(); shown >= 0) {
            EXPECT_GE(shown, percent);
            percent = shown;
        }
        return static_cast<bool>(CanTap("UIValidClient.OnTouchSkip"));
    });
    EXPECT_EQ(percent, 100);
    // The intro waits for a tap even when the copy is done, so the title must not be open yet.
    EXPECT_FALSE(IsShown("UITitle"));
    Shot("intro");
    WaitForClose("UIValidClient");
    ReachTitle();
    Shot("title");

    Restart();
    WaitForClose("UILogo");
    // The title is checked on every poll, so an intro shown in between would fail the test.
    WaitInRealTime([&] {
        EXPECT_TRUE(IsShown("UITitle"));
        return static_cast<bool>(CanTap("UITitle.IvroStartGame"));
    });
}

TEST_F(TitleTest, ADamagedCachedBundleAsksForARetryThatHealsIt) {
    ReachTitle();
    Quit();
    // The files are cut to half their size between two runs, so it is the next start that finds
    // the damage.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder() / "bundles")) {
        if (entry.is_regular_file() && entry.path().string().find("scripts") != std::string::npos)
            std::filesystem::resize_file(entry.path(), entry.file_size() / 2);
    }

    // Named before the start, because the start is what logs it.
    ExpectLog("ResBundleDownload ] scripts");
    AllowLog("scripts");
    Start();
    WaitInRealTime([this] { return static_cast<bool>(IsShown("UIPopup")); });
    Shot("bundle-error");
    Tap("UIPopup.OnBtnConfirm");
    ReachTitle();
}

TEST_F(TitleTest, AContentHostIsDownloadedFromOnlyWithConsentAndOnlyOnce) {
    Testing::LoopbackServer server;
    // One bundle stands for a whole download. The server outlives the restarts, so the count runs
    // over all three starts.
    const auto bundleFetches = [&] {
        return std::ranges::count_if(server.Requests(),
                                     [](const auto& request) { return request.path.ends_with("scripts"); });
    };
    StartOnContentHost(server);
    Tap("UIPopup.OnBtnCancel");
    // Refusing the download ends the game, and nothing has been fetched by then.
    EXPECT_FALSE(Look().running);
    EXPECT_EQ(bundleFetches(), 0);

    Quit();
    StartOnContentHost(server);
    Shot("download-question");
    Tap("UIPopup.OnBtnConfirm");
    // The new version is awaited before going on to the title, since it marks the download as
    // finished.
    WaitInRealTime([] { return DataManager::Instance().GetConfigData().BUNDLE_VERSION == 7; });
    ReachTitle();
    EXPECT_EQ(Testing::StoredSettings(Store()).BUNDLE_VERSION, 7);

    Quit();
    StartOnContentHost(server);
    // Version 7 is stored by now and is also what the host offers, so there is nothing to ask, and
    // the count below stays at 1.
    EXPECT_FALSE(IsShown("UIPopup"));
    ReachTitle();
    EXPECT_EQ(bundleFetches(), 1);
}

TEST_F(TitleTest, ABuildThatIsTooOldOffersOnlyTheStoreUnlessItIsUnderReview) {
    ReachTitle();
    auto& platform = DataManager::Instance().ServerData().PLATFORM;
    platform.URL = "https://example.org/store";
    // One above this build makes it too old, yet the check passes while the field below equals the
    // build's own code.
    platform.ESSENTIAL_VERSION = Constants::kVERSION_CODE + 1;
    platform.REVIEW_VERSION = Constants::kVERSION_CODE;
    EXPECT_TRUE(UIValidClient::CheckOldVersion());

    platform.REVIEW_VERSION = 0;
    EXPECT_FALSE(UIValidClient::CheckOldVersion());
    // Back must not close this popup, or the next tap would have no button to hit.
    Back();
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_THAT(Platform().GetDevice().openedLinks, testing::ElementsAre(platform.URL));
    Wait(0.5);
    Shot("old-version");
    // The popup must still be there after its own button has opened the store, so that the old
    // build cannot go on.
    EXPECT_TRUE(Sees(LocalText(600246)));
    EXPECT_FALSE(CanTap("UIPopup.OnBtnCancel"));
}

TEST_F(TitleTest, ATapLeadsToThePrologueOnlyWhenThatIsNextAndTheTrueEndingIsNot) {
    PassTitle();
    EXPECT_TRUE(IsShown("UIEntryEffect"));
    EXPECT_FALSE(IsShown("UILobby"));

    Quit();
    // EnterLobby leaves LAST_EPISODE_INDEX at 0 when TRUE_ENDING is set. The prologue would
    // therefore be next here, were it not for the ending.
    EnterLobby({.TRUE_ENDING = 1});
    EXPECT_TRUE(IsShown("UIAsset"));
    EXPECT_FALSE(IsShown("UIEntryEffect"));
}

TEST_F(TitleTest, ATapBesideAPopupDoesNotStartTheGameAndBackOffersToLeave) {
    ReachTitle();
    Back();
    // The point is on the title but beside the popup. If the tap went through, the game would
    // start and the title would be gone.
    TapAt({360, 1200});
    EXPECT_TRUE(IsShown("UITitle"));
    Back();
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_FALSE(Look().running);
}

TEST_F(TitleTest, ItShowsTheKeepersWhoseEndingsWereSeenAndOffersSignInAfterAFailure) {
    UseLanguage("ChineseSimplified");
    ReachTitle();
    // The index is looked up while the game is running, but the save is written after Quit, so
    // that the next start loads it.
    const int ending = EpisodeCatalogue::Instance().GetEndingIndex(CHAR_103, kEPISODE_TYPE::Ending);
    Quit();
    Testing::PrepareSave(Store(), {.ENDING_LIST = {ending}});
    ReachTitle();
    Shot("title-zh");
    // Each portrait is checked, so one that is lit without its ending fails as surely as a missing
    // one.
    for (const auto& portrait : GameManager::Instance().GetLayer<UITitle>()->Object().Find("Keepers")->Children())
        EXPECT_EQ(portrait->GetComponent<Sprite>()->IsEnabled(), portrait->Name() == "103");

    GameManager::Instance().Notify<UITitle>(TitleNotify::SignOut);
    GameManager::Instance().Notify<UITitle>(TitleNotify::LoginFailur);
    Shot("sign-in");
    Tap("UITitle.OnTouchGuest");
    Wait(0.2);
    Shot("guest");
    Tap("UIGuestLoginPopup.OnBtnGuestLogin");
    ReachTitle();
    EXPECT_EQ(Testing::StoredSettings(Store()).LOGIN_TYPE, kLOGIN_TYPE::Guest);
}

TEST_F(TitleTest, TheNoticeBoardStacksValidPicturesAndCachesThem) {
    Testing::LoopbackServer server;
    server.Answer("/a.png", {.body = Png(600, 300)});
    server.Answer("/b.png", {.body = Png(560, 200)});
    server.Answer("/broken.png", {.body = "no picture"});
    ReachTitle();
    // Only a.png and b.png may appear, a.png first by its order although it is listed second. The
    // broken picture does not decode, two entries are for another platform or already over, and
    // the last is a local file.
    DataManager::Instance().ServerData().NOTICE = {
        {.ORDER_BY_ASC = 3, .PLATFORM = "AOS", .IMAGE_PATH = server.Url("/b.png")},
        {.AOS_URL = "https://example.org/a", .ORDER_BY_ASC = 1, .IMAGE_PATH = server.Url("/a.png")},
        {.ORDER_BY_ASC = 2, .IMAGE_PATH = server.Url("/broken.png")},
        {.PLATFORM = "IOS", .IMAGE_PATH = server.Url("/ios.png")},
        {.EDDT = 1, .IMAGE_PATH = server.Url("/over.png")},
        {.IMAGE_PATH = "file://" + (DataFolder() / "store.db").string()},
    };
    ExpectLog("it does not decode");
    ExpectLog("it is not a web address");
    const auto openBoard = [this] {
        GameManager::Instance().Push<UINotice>();
        WaitInRealTime([] { return NoticeTops().size() == 2; });
        // The second top is -300 because a.png is 300 high. The broken picture between them in
        // order takes no room.
        EXPECT_EQ(NoticeTops(), (std::vector<float>{0, -300}));
    };
    const auto fetches = [&](const std::string& path) {
        return std::ranges::count(server.Requests(), path, &Testing::LoopbackServer::Request::path);
    };

    openBoard();
    Wait(0.2);
    Shot("notices");
    Tap("UINoticeSlot.OnBtn");
    EXPECT_EQ(Platform().GetDevice().openedLinks, std::vector<std::string>{"https://example.org/a"});
    Back();
    // What does not decode must not stay in the cache, or it would be found there the next time.
    EXPECT_FALSE(FileExists(WebPictures::ImagePath(server.Url("/broken.png"))));

    // Damages one cached picture. The board must look the same when reopened, with b.png fetched a
    // second time and a.png still only once.
    ASSERT_TRUE(WriteFile(WebPictures::ImagePath(server.Url("/b.png")), "damaged"));
    openBoard();
    EXPECT_EQ(fetches("/a.png"), 1);
    EXPECT_EQ(fetches("/b.png"), 2);
    EXPECT_EQ(fetches("/ios.png") + fetches("/over.png"), 0);
}

TEST_F(TitleTest, APictureThatArrivesAfterTheBoardHasClosedIsDropped) {
    Testing::LoopbackServer server;
    server.Answer("/late.png", {.body = Png(8, 8)});
    ReachTitle();
    DataManager::Instance().ServerData().NOTICE = {{.IMAGE_PATH = server.Url("/late.png")}};
    GameManager::Instance().Push<UINotice>();
    // Closed at once, while its download is still under way.
    GameManager::Instance().Pop<UINotice>();

    // The queue is serial, so this answer comes after the board's.
    bool isOver = false;
    WebPictures::Download(server.Url("/late.png"), [&](const std::string&, const std::string&) { isOver = true; });
    WaitInRealTime([&] { return isOver; });
    // The callback above stores nothing, so a file here would have to come from the answer meant
    // for the closed board.
    EXPECT_FALSE(FileExists(WebPictures::ImagePath(server.Url("/late.png"))));
}

TEST_F(TitleTest, AnAddressCannotPickAFileOutsideThePictureCache) {
    Open();
    // Only the part after the last slash names the file, and the record drops ".png", so the ".."
    // has no effect.
    EXPECT_EQ(WebPictures::RecordPath("http://x/../store.db.png"), DataFolder() / "pictures" / "store.db");
    // These give no path at all: "...png" leaves ".." without its ending, two have no file name,
    // and the last has a backslash in it.
    for (const char* address : {"http://x/...png", "http://x/", "", "http://x/..\\store.png"})
        EXPECT_EQ(WebPictures::ImagePath(address), "") << address;
}

TEST_F(TitleTest, TheBannerGoesRoundAndATapOpensTheLinkOfTheOneOnShow) {
    Testing::LoopbackServer server;
    server.Answer("/a.png", {.body = Png(600, 100)});
    server.Answer("/b.png", {.body = Png(600, 100)});
    ReachTitle();
    GameManager& screens = GameManager::Instance();
    screens.Push<UICustomBanner>();
    screens.Show<UICustomBanner>();
    // With no banners this tap must open nothing. The exact list of links at the end would show
    // it.
    Tap("UICustomBanner.OnTouch");
    screens.Pop<UICustomBanner>();

    DataManager::Instance().ServerData().CUSTOM_BANNER = {{.URL = "https://a/", .IMAGE_PATH = server.Url("/a.png")},
                                                          {.URL = "https://b/", .IMAGE_PATH = server.Url("/b.png")}};
    screens.Push<UICustomBanner>();
    screens.Show<UICustomBanner>();
    // b.png is the second in the list and the downloads run one after another, so a.png has been
    // dealt with too.
    WaitInRealTime([&] { return FileExists(WebPictures::ImagePath(server.Url("/b.png"))); });
    RunFrames(2);
    Tap("UICustomBanner.OnTouch");
    // Long enough for the other banner to take its turn.
    Wait(5);
    Tap("UICustomBanner.OnTouch");
    // Which banner is on show first does not matter, only that two taps open two different links.
    EXPECT_THAT(Platform().GetDevice().openedLinks, testing::UnorderedElementsAre("https://a/", "https://b/"));
}

} // namespace
