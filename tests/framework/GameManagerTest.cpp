/*
 * Checks how GameManager opens, closes, hides and notifies screens, and how PoolManager hands out
 * and takes back items. Three probe screens write what they are asked to do into the shared
 * Journal, which the tests take and compare. SetUp registers the probes and their templates after
 * Boot. A popped screen is destroyed only when a frame runs, so tests that look for what is left
 * behind run one first.
 */
#include "FrameworkTest.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"

using testing::ElementsAre;
using testing::IsEmpty;

BOOST_DEFINE_ENUM_CLASS(ProbeNotify, Ping, IsReady)
CATALOGUE_NOTIFIED(ProbeA, "Test/ProbeA", ProbeNotify);
CATALOGUE(ProbeB, "Test/ProbeB");
CATALOGUE(ProbeC, "Test/ProbeC");
// SetUp defines no template for this type, so opening or pooling it can be seen to fail.
CATALOGUE(Unwritten, "Test/Unwritten");

/// What the probes have been asked to do.
struct Journal : SingletonObject<Journal> {
    std::vector<std::string> lines;
    // Runs inside the Initialization of the next probe to be opened.
    Action duringInitialization;
};

class Probe : public Y8Layer {
public:
    void Initialization() override {
        Y8Layer::Initialization();
        // Makes the probe a candidate for Back. The Back test clears it on ProbeC to let the key
        // go on to the screen below.
        EscapeEvent = true;
        Note("init");
        // The action is taken out of the journal before it runs, so it serves one probe only, even
        // if it opens another.
        Invoke(std::exchange(Journal::Instance().duringInitialization, nullptr));
    }
    void OnEscapeEvent() override { Note("back"); }
    void Notify(const Notification& notification) override { Note(EnumName(notification.As<ProbeNotify>())); }
    bool CheckResult(const Notification& question) override {
        // True for IsReady alone, so a false answer to that question shows that no probe was
        // asked.
        return question.As<ProbeNotify>() == ProbeNotify::IsReady;
    }

private:
    void Note(const std::string& what) const { Journal::Instance().lines.push_back(Object().Name() + " " + what); }

    DESCRIBE_COMPONENT(Probe, Y8Layer)
};
class ProbeA : public Probe {
    DESCRIBE_COMPONENT(ProbeA, Probe)
};
class ProbeB : public Probe {
    DESCRIBE_COMPONENT(ProbeB, Probe)
};
class ProbeC : public Probe {
    DESCRIBE_COMPONENT(ProbeC, Probe)
};

namespace {

class GameManagerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        Boot();
        TemplateLibrary& templates = App().Templates();
        templates.Components().Add<ProbeA, ProbeB, ProbeC>();
        // A and B share depth 5 and C lies at 9, which gives the Back test both a clear order and
        // a tie.
        templates.Define("Prefabs/UI/Test/ProbeA", R"({"Panel": {"Depth": 5}, "ProbeA": {}})");
        templates.Define("Prefabs/UI/Test/ProbeB", R"({"Panel": {"Depth": 5}, "ProbeB": {}})");
        templates.Define("Prefabs/UI/Test/ProbeC", R"({"Panel": {"Depth": 9}, "ProbeC": {}})");
    }

    static std::vector<std::string> TakeJournal() { return std::exchange(Journal::Instance().lines, {}); }
    std::vector<std::string> PressBack() {
        // Drops earlier entries, so the result holds only the reaction to this one key press.
        TakeJournal();
        Back();
        return TakeJournal();
    }
};

TEST_F(GameManagerTest, AScreenOpensOnceAndHearsOnlyWhileItIsOpen) {
    // Nothing is open yet, and the message is not kept for later: the journal below holds a single
    // Ping.
    Screens().Notify<ProbeA>(ProbeNotify::Ping);
    EXPECT_FALSE(Screens().CheckResult<ProbeA>(ProbeNotify::IsReady));

    int handedOver = 0;
    Screens().Push<ProbeA>([&](ProbeA& /*probe*/) { ++handedOver; });
    // The screen is already open, so this push neither initializes it again nor calls its
    // callback.
    Screens().Push<ProbeA>([&](ProbeA& /*probe*/) { ++handedOver; });
    Screens().Notify<ProbeA>(ProbeNotify::Ping);
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(Screens().CheckResult<ProbeA>(ProbeNotify::IsReady));
    EXPECT_THAT(TakeJournal(), ElementsAre("ProbeA init", "ProbeA Ping"));

    // The probe reads each notification as a ProbeNotify, so a value of another enum is expected
    // to end in the log.
    ExpectLog("is no member of ProbeNotify");
    Screens().NotifyAll(AssetNotify::UpdateRuby);
}

TEST_F(GameManagerTest, TheDisposeCallbackRunsOnceWhileTheScreenIsStillRegistered) {
    int calls = 0;
    // The callback calls back into the manager while its screen is closing. The inner Pop must not
    // run it a second time, and the inner Push finds the screen still registered and opens
    // nothing.
    const Handle<ProbeA> probe = Screens().PushAndGet<ProbeA>([&] {
        ++calls;
        EXPECT_TRUE(Screens().HasKey<ProbeA>());
        Screens().Pop<ProbeA>();
        Screens().Push<ProbeA>();
    });
    Screens().Pop<ProbeA>();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Screens().HasKey<ProbeA>());
    // The object outlives its Pop until the next frame, and the handle turns false once it is
    // gone.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_FALSE(probe);
}

TEST_F(GameManagerTest, AScreenThatPopsItselfOrHasNoTemplateLeavesNothingBehind) {
    // The probe is popped while it is still being pushed, so PushAndGet has no screen left to
    // return.
    Journal::Instance().duringInitialization = [] { Screens().Pop<ProbeA>(); };
    EXPECT_EQ(Screens().PushAndGet<ProbeA>(), nullptr);
    ExpectLog("Test/Unwritten");
    Screens().Push<Unwritten>();
    Pools().Create<Unwritten>();
    RunFrames(1);

    EXPECT_FALSE(Screens().HasKey<Unwritten>());
    EXPECT_FALSE(Pools().HasType<Unwritten>());
    EXPECT_TRUE(Screens().GetUIRoot()->Children().empty());
    // The first push used up the action that pops the probe, so this one stays open.
    EXPECT_NE(Screens().PushAndGet<ProbeA>(), nullptr);
}

TEST_F(GameManagerTest, AScreenDestroyedWithItsParentCanBeOpenedAgain) {
    // B hangs under A's object, so destroying A takes B along without a Pop of its own. The
    // manager must not go on counting B as open.
    Screens().Push<ProbeB>({}, &Screens().PushAndGet<ProbeA>()->Object());
    Screens().Pop<ProbeA>();
    RunFrames(1);
    EXPECT_FALSE(Screens().IsActive<ProbeB>());
    Screens().Push<ProbeB>();
    EXPECT_TRUE(Screens().IsActive<ProbeB>());
}

TEST_F(GameManagerTest, BackGoesToTheHighestShownScreenThatTakesIt) {
    Screens().Push<ProbeC>();
    Screens().Push<ProbeB>();
    // C was opened first but lies at 9 against B's 5, so depth decides and not the order of
    // opening.
    EXPECT_THAT(PressBack(), ElementsAre("ProbeC back"));

    Screens().GetObject<ProbeC>()->EscapeEvent = false;
    EXPECT_THAT(PressBack(), ElementsAre("ProbeB back"));
    EXPECT_TRUE(Screens().IsTop<ProbeC>());

    // A takes the place that C gave up, and so wins the tie with B.
    Screens().Pop<ProbeC>();
    Screens().Push<ProbeA>();
    EXPECT_THAT(PressBack(), ElementsAre("ProbeA back"));
    Screens().Hide<ProbeA>();
    EXPECT_THAT(PressBack(), ElementsAre("ProbeB back"));

    Screens().Push<UINetworkProgress>();
    // Even when raised to 999, ProbeB gets no Back while the busy indicator is shown.
    Screens().GetLayer<ProbeB>()->Depth = 999;
    Screens().Show<UINetworkProgress>();
    EXPECT_THAT(PressBack(), IsEmpty());
}

TEST_F(GameManagerTest, ClearWaitsAFrameIgnoresPushesAndDropsTheFocusListeners) {
    int focusChanges = 0;
    // Clear drops this listener although the subscription is still held, so the later Away(1)
    // leaves the count at 0.
    const Subscription listener = Screens().AddApplicationFocusEvent([&](bool /*focused*/) { ++focusChanges; });
    int disposed = 0;
    Screens().Push<ProbeA>([&] {
        ++disposed;
        // Runs while Clear is closing everything. C must not open, and popping B here must not
        // dispose it twice, so the total stays at 2.
        Screens().Push<ProbeC>();
        Screens().Pop<ProbeB>();
    });
    Screens().Push<ProbeB>([&] { ++disposed; });

    bool cleared = false;
    Screens().StartRoutine(Screens().Clear([&] { cleared = true; }));
    EXPECT_EQ(disposed, 0);
    WaitUntil([&] { return cleared; });
    Away(1);
    EXPECT_EQ(disposed, 2);
    EXPECT_THAT(Look().screens, IsEmpty());
    EXPECT_EQ(focusChanges, 0);
}

TEST_F(GameManagerTest, TheTickCountsTimeAwayAndStillCountsFramesAfterWeeks) {
    Subscription once;
    int heard = 0;
    // The listener removes itself during its first call, so the handle has to be declared before
    // the lambda that captures it.
    once = Screens().AddApplicationFocusEvent([&](bool /*focused*/) {
        ++heard;
        GameManager::RemoveApplicationFocusEvent(once);
    });

    // This makes 2,592,000 seconds. A float of that size moves in steps of 0.25, so single frame
    // times would be lost in it, and the ten seconds added below would miss the tolerance of 0.05.
    constexpr double kMonth = 30 * 24 * 3600;
    Screens().ClearTick();
    Away(kMonth);
    Wait(10);
    EXPECT_NEAR(Screens().GetTick(), kMonth + 10, 0.05);
    EXPECT_EQ(heard, 1);
}

TEST_F(GameManagerTest, APoolReusesItsOldestItemAndSilencesItsLateCallbacks) {
    EXPECT_EQ(Pools().Pop<ProbeA>(), nullptr);
    Pools().Create<ProbeA>(1);
    ProbeA& first = *Pools().Pop<ProbeA>();
    // The pool was created with one item, so this second Pop has to supply another. An explicit
    // null parent leaves the item without one, while the default is the UI root.
    ProbeA& second = *Pools().Pop<ProbeA>(nullptr);
    EXPECT_EQ(first.Object().Parent(), Screens().GetUIRoot());
    EXPECT_EQ(second.Object().Parent(), nullptr);
    EXPECT_FALSE(first.Object().IsActiveSelf());

    // The guard covers the current use of the item. Once the item is back in the pool, calling
    // this does nothing.
    const auto late = second.Guarded([] { ADD_FAILURE() << "The item has another owner by now"; });
    second.Object().SetPosition({5, 5});
    Pools().Push(second);
    // A repeated push must not store the item twice. Otherwise the queue would be second, second,
    // first, and two owners would get the same item.
    Pools().Push(second);
    Pools().Push(first);
    late();
    EXPECT_EQ(Pools().Pop<ProbeA>(), &second);
    EXPECT_EQ(second.Object().Position(), Vec2{});
    EXPECT_EQ(Pools().Pop<ProbeA>(), &first);

    Pools().Clear();
    // After Clear the pool no longer takes this type: the item stays where it was, and Pop gives
    // null as it did before Create.
    Pools().Push(first);
    EXPECT_EQ(first.Object().Parent(), Screens().GetUIRoot());
    EXPECT_EQ(Pools().Pop<ProbeA>(), nullptr);
}

} // namespace
