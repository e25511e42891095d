#include "StoryTest.h"

#include "engine/scene/Camera.h"
#include "story/stage/UICharacter.h"
#include "story/stage/UIScreenEffect.h"

#include <set>

namespace Testing {
namespace {

using StageTest = StoryTest;
using kEFFECT = UIScreenEffect::kEFFECT;

const Camera& MainCamera() {
    return *App().GetScene().FindComponent<Camera>();
}

SceneObject& Figure() {
    return GameManager::Instance().GetObject<UICharacter>()->Object();
}

TEST_F(StageTest, EveryScreenEffectEndsByItselfAndOverlaysStayUntilTheNextLine) {
    std::string lines = R"([{"say": "Start."})";
    for (const auto& [name, effect] : kEnumMembers<kEFFECT>) {
        lines +=
            fmt::format(R"(, {{"say": "{}", "SCREEN_EFFECT": {}, "CHA_CODE": 104, "CHA_BODY": 1}}, {{"say": "Calm."}})",
                        name, static_cast<int>(effect));
    }
    Rewrite(kPlainEpisode, lines + "]");
    Play(kPlainEpisode);
    Wait(1);

    using enum kEFFECT;
    const std::set overlays{Highlighting, Fillter, HighlightingWhite, HighlightingLineH, HighlightingLineV,
                            RedBG,        DarkBG};
    for (const auto& [name, effect] : kEnumMembers<kEFFECT>) {
        SCOPED_TRACE(name);
        TapStage();
        Wait(effect == Door1 || effect == Door2 ? 0.75 : 0.33);
        Admire(Format("effect-{0}", name));
        Wait(2);
        EXPECT_TRUE(Sees(name));
        EXPECT_FALSE(Story().IsEffectProgress());
        if (effect != Door1 && effect != Door2) {
            EXPECT_EQ(bool(IsShown("UIScreenEffect")), overlays.contains(effect));
        }
        EXPECT_EQ(MainCamera().Object().Position(), Vec2{});

        TapStage();
        EXPECT_FALSE(IsShown("UIScreenEffect"));
        Wait(1);
    }
}

TEST_F(StageTest, AFadeChangesTheSceneInTheDarkAndCannotBeCutShort) {
    Rewrite(kPlainEpisode, R"([{"say": "Day.", "CHA_CODE": 101, "CHA_BODY": 1},
                               {"say": "Night.", "SCREEN_EFFECT": 4, "BG": "attic", "SOUND": "Bell"},
                               {"say": "Morning.", "SCREEN_EFFECT": 99}, {"say": "Noon."}])");
    Play(kPlainEpisode);
    ReadToText("Day.");
    TapStage();
    TapStage();
    Platform().GetAudio().ForgetEffects();
    Wait(0.7);
    EXPECT_THAT(Platform().GetAudio().Effects(), testing::ElementsAre(testing::HasSubstr("Bell")));
    EXPECT_FALSE(IsShown("UITalkBox"));
    EXPECT_FALSE(IsShown("UICharacter"));
    Wait(1);
    EXPECT_TRUE(Sees("Night."));
    EXPECT_THAT(Platform().GetAudio().Effects(), testing::SizeIs(1));

    // The slow fade can, and no hurry loses its line.
    for (int i = 0; i < 3; ++i)
        Press(Key::Right);
    Wait(1);
    EXPECT_TRUE(Sees("Morning."));
}

TEST_F(StageTest, GivingUpInTheMiddleOfAnEffectLeavesNothingBehind) {
    Rewrite(kPlainEpisode, R"([{"say": "Shaken.", "SCREEN_EFFECT": 1}])");
    Rewrite(kPlainEpisode + 1, R"([{"say": "Held back.", "SCREEN_EFFECT": 99, "REWARD": 2005}])");
    Play(kPlainEpisode);
    const auto giveUp = [this] {
        Back();
        Tap("UIPopup.OnBtnConfirm");
        EXPECT_FALSE(Story().IsPlay());
    };
    EXPECT_LT(MainCamera().Size(), 1);
    giveUp();
    EXPECT_EQ(MainCamera().Size(), 1);
    EXPECT_EQ(MainCamera().Object().Position(), Vec2{});

    Story().PrepareEpisode(kPlainEpisode + 1);
    Story().StartEpisode();
    Begin();
    EXPECT_FALSE(Sees("Sh"));
    giveUp();
    Wait(3);
    EXPECT_FALSE(IsShown("UITalkBox"));
}

TEST_F(StageTest, NoTapOrKeyTurnsThePageUnderAnotherScreen) {
    Rewrite(kPlainEpisode, R"([{"say": "One."}, {"say": "Two."}])");
    Play(kPlainEpisode);
    Wait(1);
    Tap("UIStoryOption.OnTouchLog");
    PressArrowOutsideWindow();
    EXPECT_EQ(Story().GetCurrentScriptIndex(), 1);
    Back();
    Back();
    PressArrowOutsideWindow();
    EXPECT_EQ(Story().GetCurrentScriptIndex(), 1);
}

TEST_F(StageTest, ARestartUnderTheEntryCardPlaysNothing) {
    Enter({.LAST_EPISODE_INDEX = 2});
    Story().PrepareEpisode(kPlainEpisode);
    Story().StartEpisode();
    RestartGame();
    WaitFor("UITitle");
    EXPECT_FALSE(Story().IsPlay());
}

TEST_F(StageTest, TheFigureFadesZoomsAndChangesItsFace) {
    Rewrite(kPlainEpisode, R"([{"say": "A", "CHA_CODE": 101, "CHA_BODY": 2, "CHA_FACE": 2, "STANDING_EFFECT": 1},
                               {"say": "B", "CHA_CODE": 101, "STANDING_EFFECT": 3},
                               {"say": "C", "CHA_MARK": 7}, {"say": "D"}])");
    Play(kPlainEpisode);
    const Panel& panel = *Figure().GetComponent<Panel>();
    const Sprite& body = *Figure().Find("Figure/Body")->GetComponent<Sprite>();
    const Sprite& face = *Figure().Find("Figure/Face")->GetComponent<Sprite>();
    Wait(0.5);
    EXPECT_NEAR(panel.Alpha(), 0.5, 0.05);
    TapStage();
    EXPECT_EQ(panel.Alpha(), 1);
    EXPECT_EQ(face.SpriteName(), "Smile");

    TapStage();
    Wait(1);
    EXPECT_EQ(Figure().Scale(), (Vec2{1.5F, 1.5F}));
    EXPECT_EQ(body.SpriteName(), "2");
    EXPECT_EQ(face.Alpha(), 0);

    TapStage();
    Wait(1);
    EXPECT_FALSE(body.IsRunning());
    EXPECT_TRUE(Figure().Find("Figure/Emotion")->IsActiveInHierarchy());
    TapStage();
    EXPECT_FALSE(IsShown("UICharacter"));
}

TEST_F(StageTest, AnIllustrationFadesInOnlyOnce) {
    Rewrite(kPlainEpisode, R"([{"ANI_EFFECT": "two_pens"}, {"ANI_EFFECT": "two_pens"}, {}])");
    Play(kPlainEpisode);
    Wait(0.8);
    EXPECT_TRUE(Story().IsEffectProgress());
    Wait(0.3);
    TapStage();
    EXPECT_EQ(Story().GetCurrentScriptIndex(), 2);
    EXPECT_FALSE(Story().IsEffectProgress());
    TapStage();
    EXPECT_FALSE(IsShown("UIAnimationEffect"));
}

} // namespace
} // namespace Testing
