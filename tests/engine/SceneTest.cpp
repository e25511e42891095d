/*
 * Checks the life of scene objects, their components and their routines, frame by frame, and the
 * dispatch of events. A Witness notes its callbacks in a shared diary, so their exact order can
 * still be read after the component is gone. The tests advance time through RunFrames and compare
 * the diary or a counter at set points.
 */
#include "engine/scene/Scene.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

/// Writes each callback into a diary that outlives it.
class Witness : public Component {
public:
    // Shared, so a test can hold on to it and read the notes made during destruction.
    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
    Action onUpdate;

private:
    void Start() override { *diary += "start "; }
    void Update() override { Invoke(onUpdate); }
    void OnEnable() override { *diary += "on "; }
    void OnDisable() override { *diary += "off "; }
    void OnDestroy() override { *diary += "gone "; }
    void OnApplicationFocus(bool focused) override { *diary += focused ? "back " : "away "; }
};

// Counts before it waits: with 2 frames the counter is at 1 when the routine first pauses, and
// with 0 frames it ends without waiting.
Routine CountFrames(int* count, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*count;
        co_await NextFrame{};
    }
}

Routine CountInManyInnerRoutines(int* count, int routines) {
    for (int i = 0; i < routines; ++i) {
        // The first inner routine waits for frames, while the others finish at once.
        Routine inner = CountFrames(count, i == 0 ? 2 : 0);
        co_await inner;
    }
    *count += 100;
}

class SceneTest : public Testing::GameTest {
protected:
    void SetUp() override { Start(); }
    static Witness& NewWitness() { return App().GetScene().CreateObject("Witness").AddComponent<Witness>(); }
};

TEST_F(SceneTest, CallbacksFollowTheActiveStateOfAllAncestors) {
    Witness& witness = NewWitness();
    const auto diary = witness.diary;
    SceneObject& shelf = App().GetScene().CreateObject("Shelf");
    shelf.SetActive(false);

    RunFrames(2);
    // Moving under an inactive parent switches the witness off, and activating the parent switches
    // it on again.
    witness.Object().SetParent(&shelf);
    shelf.SetActive(true);
    // Destroy takes effect later, so the diary shows nothing of it until the next frame has run.
    shelf.Destroy();
    EXPECT_EQ(*diary, "on start off on ");
    RunFrames(1);
    EXPECT_EQ(*diary, "on start off on off gone ");
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndOthersInsideItsUpdate) {
    const Handle first(&NewWitness());
    const Handle second(&NewWitness());
    int lateCalls = 0;
    // The guard belongs to the second witness, so the call made after its destruction must do
    // nothing.
    const Action late = second->Guarded([&] { ++lateCalls; });
    second->onUpdate = [&] { ++lateCalls; };
    first->onUpdate = [&] {
        first->Object().DestroyNow();
        second->Object().DestroyNow();
        // The handle already tests as false, though the object behind it can still be read during
        // this frame.
        EXPECT_FALSE(first);
        EXPECT_EQ(first->Object().Name(), "Witness") << "its memory lasts to the end of the frame";
    };

    // The second frame would show a callback that outlived its object.
    RunFrames(2);
    late();
    EXPECT_FALSE(second);
    EXPECT_EQ(lateCalls, 0);
}

TEST_F(SceneTest, LoadingASceneSparesKeptObjects) {
    const Handle kept(&NewWitness());
    const Handle other(&NewWitness());
    kept->Object().KeepAcrossScenes();
    App().GetScene().Unload();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
}

TEST_F(SceneTest, AWaitCountsScaledFramesAndHoldsWhilePaused) {
    int calls = 0;
    const RoutineHandle routine = NewWitness().CallAfter(0.5F, [&] { ++calls; });
    // The 100 paused frames and the 100 at scale zero do not count. That leaves 21 + 9 = 30 frames
    // without the call, and the next one brings it.
    RunFrames(1 + 20);
    routine.Pause();
    RunFrames(100);
    routine.Resume();
    Time::SetScale(0);
    RunFrames(100);
    Time::SetScale(1);
    RunFrames(9);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(routine.IsAlive());
}

TEST_F(SceneTest, ARoutineEndsWithItsObjectEvenFromInside) {
    Witness& hidden = NewWitness();
    Witness& destroyed = NewWitness();
    int calls = 0;
    hidden.CallRepeatedly(0, 0, [&] {
        ++calls;
        // Switching the object on again at once must not revive the routine. Each of the two
        // routines runs once, which makes 2 calls.
        hidden.Object().SetActive(false);
        hidden.Object().SetActive(true);
    });
    destroyed.CallRepeatedly(0, 0, [&] {
        ++calls;
        destroyed.Object().DestroyNow();
    });
    RunFrames(10);
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneTest, InnerRoutinesCostNoFrameAndNoStack) {
    int count = 0;
    NewWitness().StartRoutine(CountInManyInnerRoutines(&count, 200000));
    // The routine runs up to its first wait inside StartRoutine itself, hence 1 before any frame.
    EXPECT_EQ(count, 1);
    RunFrames(3);
    // The first inner routine gives 2 and the end adds 100. The other 199,999 take no frame, or
    // three frames would not be enough, and would overflow the stack if each nested in the last.
    EXPECT_EQ(count, 102);
}

TEST_F(SceneTest, FocusAlternatesAndNoFrameRunsWhileAway) {
    const auto diary = NewWitness().diary;
    const std::int64_t frame = Time::FrameCount();
    // The first value changes nothing, as the game starts focused, and the repeated false must not
    // be reported twice.
    for (const bool focused : {true, false, false}) {
        App().SetFocus(focused);
    }
    App().RunFrame();
    App().SetFocus(true);
    App().SetFocus(true);
    EXPECT_EQ(*diary, "on away back ");
    EXPECT_EQ(Time::FrameCount(), frame);
}

TEST(EventTest, ListenersMayComeAndGoDuringADispatch) {
    Event<int> event;
    std::string heard;
    // Both are declared before the first listener, which refers to them.
    Subscription second;
    Subscription third;
    Subscription first = event.Subscribe([&](int) {
        first.Reset();
        second.Reset();
        // Added during a dispatch, so it is first heard in the next one. The first round gives
        // "1", without the second listener that was just removed, and the next round adds "3".
        third = event.Subscribe([&](int) { heard += "3"; });
        heard += "1";
    });
    second = event.Subscribe([&](int) { heard += "2"; });
    event.Raise(0);
    EXPECT_EQ(heard, "1");
    event.Raise(0);
    EXPECT_EQ(heard, "13");
}

} // namespace
} // namespace Engine
