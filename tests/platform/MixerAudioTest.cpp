/*
 * Plays the game's own clips through MixerAudio on SDL's dummy driver and asks SDL_mixer itself
 * what is playing. The voices returned by the play calls are paused, changed and released in turn,
 * to show that each one governs its own sound and no later one.
 */
#include "platform/desktop/MixerAudio.h"

#include "engine/assets/Resources.h"
#include "platform/desktop/Sdl.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

class MixerAudioTest : public Testing::GameTest {
protected:
    // The driver is chosen when audio is opened, so the hint must be set before the first clip is
    // played.
    MixerAudioTest() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }
    ~MixerAudioTest() override {
        // The member audio is destroyed only after this body, so it must be reset by hand while
        // SDL is still running.
        audio.Reset();
        SDL_Quit();
    }

    std::shared_ptr<const AudioClip> Clip(std::string_view path) {
        Open();
        return App().GetResources().Load<AudioClip>(path);
    }

    MixerAudio audio;
};

TEST_F(MixerAudioTest, AVoiceControlsOnlyItsOwnSound) {
    auto replaced = audio.PlayMusic(Clip("Sound/BGM/TITLE"), 1, true, 0);
    auto music = audio.PlayMusic(Clip("Sound/BGM/TITLE"), 0.5F, true, 5);
    // This voice has lost the music to the second one, so neither its volume nor its release may
    // touch what now plays.
    replaced->SetVolume(0);
    replaced.reset();
    EXPECT_TRUE(Mix_PlayingMusic());
    // A volume of -1 only asks for the current one.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 4.9);

    music->SetPaused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    music.reset();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, EffectsOverlapAndAResetEndsThem) {
    auto first = audio.PlayEffect(Clip("Sound/Effect/EnterEpisode"), 1);
    // Pausing keeps a short effect from ending before the channels are counted.
    first->SetPaused(true);
    const auto second = audio.PlayEffect(Clip("Sound/Effect/EnterEpisode"), 1);
    second->SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);

    audio.Reset();
    const auto third = audio.PlayEffect(Clip("Sound/Effect/EnterEpisode"), 1);
    third->SetPaused(true);
    // This voice is from before the reset; releasing it must not stop the third effect.
    first.reset();
    EXPECT_EQ(Mix_Paused(-1), 1);
}

TEST_F(MixerAudioTest, ADamagedClipIsAnErrorButAMissingDeviceIsNot) {
    const auto noise = std::make_shared<AudioClip>(AudioClip{"Noise", "not a sound at all"});
    ExpectLog("The sound Noise cannot be played");
    EXPECT_FALSE(audio.PlayEffect(noise, 1));
    EXPECT_FALSE(audio.PlayMusic(noise, 1, true, 0));

    audio.Reset();
    // SDL must be shut down for the new driver name to count at the next opening.
    SDL_Quit();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none such", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(audio.PlayMusic(Clip("Sound/BGM/TITLE"), 1, true, 0));
}

} // namespace
} // namespace Engine
