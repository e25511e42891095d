/*
 * Plays music and effects through the sound manager and reads back what the headless audio device
 * holds. The steps within a test build on one another, because music started or stopped earlier is
 * still there for the next check. Waits move time on, so that fades can be caught halfway as well
 * as at their end.
 */
#include "FrameworkTest.h"

#include "framework/sound/SoundManager.h"

namespace {

class SoundManagerTest : public Testing::FrameworkTest {
protected:
    static SoundManager& Sound() { return SoundManager::Instance(); }
    std::optional<HeadlessAudio::Sound> Music() { return Platform().GetAudio().Music(); }
};

TEST_F(SoundManagerTest, MusicFadesInToItsVolumeAndOutToAStop) {
    Sound().SetBGMVolume(0.8F);
    Sound().PlayBGM("TITLE");
    Wait(0.25);
    // A quarter of a second in, the volume is near half of 0.8, so the fade in takes about half a
    // second.
    EXPECT_NEAR(Music().value().volume, 0.4, 0.06);
    Wait(0.5);
    // Asking for the track that is already playing must leave it alone; a restart would fade in
    // from silence again.
    Sound().CheckPlayBGM("TITLE");
    EXPECT_FLOAT_EQ(Music().value().volume, 0.8F);

    Sound().StopBGM(true);
    Wait(0.25);
    Sound().PlayBGM("TITLE");
    Wait(1);
    EXPECT_FLOAT_EQ(Music().value().volume, 0.8F) << "The old fade must not stop the new music";

    Sound().StopBGM(true);
    Wait(0.6);
    EXPECT_FALSE(Music());
}

TEST_F(SoundManagerTest, FocusResumesOnlyTheMusicThatItPaused) {
    Sound().PlayBGM("TITLE");
    Wait(3);
    // The minute away must not count: the track goes on from about 3 seconds, not 63.
    Away(60);
    EXPECT_NEAR(Music().value().fromSeconds, 3, 0.1);
    EXPECT_FALSE(Music().value().paused);

    Sound().StopBGM(false);
    Away(1);
    EXPECT_FALSE(Music());

    Sound().PlayBGM("TITLE");
    App().SetFocus(false);
    Sound().StopBGM();
    App().SetFocus(true);
    EXPECT_FALSE(Music());
}

TEST_F(SoundManagerTest, MutedAndMissingSoundsPlayNothing) {
    Sound().SetEffectVolume(0);
    PlayConfirmSound();
    Sound().SetEffectVolume(0.5F);
    PlayCancelSound();
    Sound().PlayEffect("");

    ExpectLog("no sound \"Nothing\"");
    Sound().PlayEffect("Nothing");
    Sound().PlayBGM("TITLE");
    // A missing track leaves the current music playing.
    Sound().PlayBGM(kBUNDLE_NAME::Sound, "Nothing");
    EXPECT_THAT(TakeEffects(), testing::ElementsAre("Touch_02"));
    EXPECT_EQ(Music().value().name, "TITLE");
}

} // namespace
