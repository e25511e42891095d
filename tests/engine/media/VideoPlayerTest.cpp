/*
 * Plays the intro film in a view that fills the screen and checks when it starts, moves and ends.
 * The fixture counts each report of the end, so a missing report and a repeated one both fail.
 * Damaged copies of the film must reach their end too, so that whoever waits for it can go on.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/assets/Resources.h"
#include "engine/media/TheoraDecoder.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

class VideoPlayerTest : public Testing::GameTest {
protected:
    VideoPlayer& player =
        *Build(R"({"TextureView": {"Size": [720, 1280]}, "VideoPlayer": {"View": "."}})").GetComponent<VideoPlayer>();
    const std::shared_ptr<const VideoClip> intro = App().GetResources().Load<VideoClip>("Video/English/Intro");
    int ends = 0;
    // Declared after the counter and the player it uses, so it is destroyed first and no report
    // can reach a counter that is gone.
    const Subscription counting = player.OnFinished().Subscribe([this](VideoPlayer& /*player*/) { ++ends; });
};

TEST_F(VideoPlayerTest, PlaysWhileEnabledAndEndsOnceOnTime) {
    const Result<TheoraDecoder> film = TheoraDecoder::Open(intro->bytes);
    // The expected length comes from the film itself: 300 frames at 30 a second would last 10
    // seconds.
    const double length = static_cast<double>(film->FrameCount()) / film->FramesPerSecond();
    // The clip is set while the player is disabled, so playing starts only when it is enabled
    // below.
    player.SetEnabled(false);
    player.SetClip(intro);
    EXPECT_FALSE(player.IsPlaying());

    player.SetEnabled(true);
    const Image first = Driver().Capture();
    Wait(length / 2);
    EXPECT_TRUE(Driver().Capture().pixels != first.pixels);
    Shot("film");

    // This stops 0.1 seconds before the end. The next wait goes well beyond it, and the end must
    // be reported just once.
    Wait(length / 2 - 0.1);
    EXPECT_EQ(ends, 0);
    Wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, JumpingToAFrameGivesTheSamePictureAsPlayingUpToIt) {
    Result<TheoraDecoder> decoder = TheoraDecoder::Open(intro->bytes);
    Image played;
    for (std::size_t frame = 0; frame <= 30; ++frame)
        decoder->Decode(frame, played);

    // The decoder first goes to the middle and then back to frame 30. Theora frames build on
    // earlier ones, so a jump must restore what frame 30 depends on to give the same picture.
    Image jumped;
    decoder->Decode(decoder->FrameCount() / 2, jumped);
    decoder->Decode(30, jumped);
    EXPECT_TRUE(jumped.pixels == played.pixels);
}

TEST_F(VideoPlayerTest, ADamagedFilmStillEnds) {
    ExpectLog("The film Cut cannot be played");
    // A film of 100 bytes cannot be played at all, and its end is reported within one frame.
    player.SetClip(std::make_shared<VideoClip>(VideoClip{"Cut", intro->bytes.substr(0, 100)}));
    RunFrames(1);
    EXPECT_EQ(ends, 1);

    VideoClip holed = *intro;
    // One bit is changed in every 50,000 bytes, with the start of the film left as it is. The
    // damage is met during playback, and the count reaches 2 because the cut film has already
    // added one.
    for (std::size_t at = 20'000; at < holed.bytes.size(); at += 50'000)
        holed.bytes[at] ^= 1;
    player.SetClip(std::make_shared<VideoClip>(std::move(holed)));
    Wait(2);
    Driver().Capture();
    WaitUntil([this] { return ends == 2; }, 120);
}

} // namespace
} // namespace Engine
