/*
 * Plays generated silence and real clips through an AudioSource on a headless audio device and
 * follows what the device is told as time passes. Music set as the source's clip can loop, pause
 * and resume at a position, while one-shots run beside each other as effects. The generated clips
 * have exact lengths, so the tests can look just before and just after the moment a sound should
 * end.
 */
#include "engine/media/AudioSource.h"

#include "engine/assets/Resources.h"
#include "engine/media/ClipInfo.h"
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using namespace std::string_literals;

/// A WAV file of silence, at 100 bytes a second.
std::shared_ptr<const AudioClip> Silence(std::string name, int seconds) {
    // The s suffix keeps the zero bytes of the header, where a plain C string would end. A length
    // of 2 seconds adds 200 bytes after it.
    const std::string header = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\x64\0\0\0\1\0\x08\0data\xFF\xFF\0\0"s;
    return std::make_shared<AudioClip>(AudioClip{std::move(name), header + std::string(seconds * 100UL, '\x80')});
}

class AudioSourceTest : public Testing::GameTest {
protected:
    std::optional<HeadlessAudio::Sound> Music() { return Platform().GetAudio().Music(); }

    AudioSource& source = *Build(R"({"AudioSource": {"Loop": true}})").GetComponent<AudioSource>();
};

TEST_F(AudioSourceTest, MusicLoopsPausesAndGoesOnWhereItWas) {
    source.SetClip(Silence("Theme", 2));
    source.Play();
    source.SetVolume(0.25F);
    // The clip lasts 2 seconds, so after 2.5 it is 0.5 into its second round. The long pause that
    // follows must not move that position.
    Wait(2.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Music().value().volume, 0.25F);

    source.Pause();
    Away(100.25);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Music().value().paused);

    // The position is read before Stop and handed back afterwards, so the new start shows whether
    // Play honours it.
    const double position = source.Position();
    source.Stop();
    EXPECT_FALSE(Music());
    source.SetPosition(position);
    source.Play();
    EXPECT_NEAR(Music().value().fromSeconds, 0.5, 1e-6);
}

TEST_F(AudioSourceTest, WithoutLoopingItEndsAfterTheCurrentRound) {
    source.SetClip(Silence("Theme", 2));
    source.Play();
    // Five seconds is the middle of the third round, which ends at 6. With looping switched off
    // the sound still plays at 5.9, is over at 6.1 and has returned to position 0.
    Wait(5);
    source.SetLoop(false);
    Wait(0.9);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlap) {
    source.PlayOneShot(Silence("Long", 3));
    source.SetClip(Silence("Short", 1));
    source.PlayOneShot(source.Clip());
    EXPECT_THAT(Platform().GetAudio().Effects(), testing::ElementsAre("Long", "Short"));
    // The short sound ended long ago, and the source counts as playing until the long one finishes
    // at 3 seconds.
    Wait(2.9);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ReadsTheLengthOfRealClipsAndSurvivesCutOnes) {
    for (const auto& [path, least, most] :
         {std::tuple{"Sound/BGM/TITLE", 10.0, 300.0}, {"Sound/Effect/Hint", 0.05, 5}}) {
        const AudioClip clip = *App().GetResources().Load<AudioClip>(path);
        EXPECT_THAT(LengthInSeconds(clip), testing::AllOf(testing::Gt(least), testing::Lt(most))) << path;
        // A clip cut anywhere in its first 44 bytes must give a length of 0 and no read past its
        // end.
        for (std::size_t size = 0; size < 44; ++size)
            EXPECT_EQ(LengthInSeconds({"Cut", clip.bytes.substr(0, size)}), 0) << path << size;
    }
}

} // namespace
} // namespace Engine
