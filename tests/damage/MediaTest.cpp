/*
 * Feeds damaged film, music, effects, widget trees and label texts straight to the code that
 * decodes or draws them. The clips are loaded once through the opened game, and fresh damage is
 * then made from the sound bytes for each seed. A clip may be refused, and for sound the refusal
 * has to be logged. Widgets and labels are instead built into the running game and drawn, so a
 * crash or a number that is not finite is what would show a fault.
 */
#include "DamageTest.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/media/ClipInfo.h"
#include "engine/media/TheoraDecoder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <ogg/ogg.h>

namespace Testing {
namespace {

using namespace Engine;

/// What random play without a window and a loudspeaker would leave undecoded or undrawn.
class DamagedMediaTest : public DamageTest {
protected:
    /// Damages one of the first pages and gives it a matching checksum; otherwise it would only be skipped.
    std::string DamageOgg(std::string bytes) {
        // An Ogg page starts with 27 fixed bytes, the last of which holds the number of entries in
        // the segment table that follows. With 30 entries the header is 57 bytes long, and the
        // body begins right after it.
        constexpr std::size_t kFixedHeader = 27;
        std::size_t start = 0;
        // Moves on by zero to three pages. The search starts one byte further on, or it would find
        // the same page again.
        for (std::size_t page = m_Mutator.Below(4); page > 0; --page)
            start = bytes.find("OggS", start + 1);
        // The size comes from the start of the following page, so the chosen page must not be the
        // last one.
        const std::size_t size = bytes.find("OggS", start + 1) - start;
        const std::size_t header = kFixedHeader + static_cast<unsigned char>(bytes.at(start + kFixedHeader - 1));
        std::string body = m_Mutator.Bytes(bytes.substr(start + header, size - header));
        // Bytes may shorten or lengthen the body. Bringing it back to its old size, with zeros if
        // need be, leaves the header's segment table and the later pages in step.
        body.resize(size - header);
        bytes.replace(start + header, body.size(), body);

        // Points into the string itself, so the checksum is written straight into the header. The
        // string must not be resized between here and the call.
        auto* data = reinterpret_cast<unsigned char*>(&bytes[start]);
        ogg_page page{data, static_cast<long>(header), data + header, std::ssize(body)};
        ogg_page_checksum_set(&page);
        // One result in four is damaged once more without a new checksum, so headers and page
        // borders are hit too.
        return m_Mutator.OneIn(4) ? m_Mutator.Bytes(bytes) : bytes;
    }

    template <class Clip>
    std::string BytesOf(std::string_view path) {
        // The resources are reached through App(), so the game is opened before the load.
        Open();
        return App().GetResources().Load<Clip>(path)->bytes;
    }
};

TEST_F(DamagedMediaTest, TheFilm) {
    // The start holds the codec headers and the first pages, which is where DamageOgg strikes. No
    // more than three frames are decoded, so the rest of the film would only cost time.
    const std::string film = BytesOf<VideoClip>("Video/English/Intro").substr(0, 300'000);
    ForEachSeed(20, [&] {
        Result<TheoraDecoder> decoder = TheoraDecoder::Open(DamageOgg(film));
        Image image;
        // Tests the decoder first, since opening may fail and there is then no frame count to ask
        // for.
        for (std::size_t frame = 0; decoder && frame < std::min<std::size_t>(decoder->FrameCount(), 3); ++frame)
            decoder->Decode(frame, image);
    });
}

TEST_F(DamagedMediaTest, MusicAndEffects) {
    // Set before the mixer is made, so that no real sound device is needed. The override priority
    // also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const std::string music = BytesOf<AudioClip>("Sound/BGM/TITLE").substr(0, 50'000);
    const std::string effect = BytesOf<AudioClip>("Sound/Effect/Caution");
    MixerAudio audio;
    ForEachSeed(40, [&] {
        const auto tune = std::make_shared<const AudioClip>(AudioClip{"Tune", DamageOgg(music)});
        const auto noise = std::make_shared<const AudioClip>(AudioClip{"Noise", m_Mutator.Bytes(effect)});
        // One sum checks both lengths: if either is infinite or not a number, so is the sum.
        EXPECT_TRUE(std::isfinite(LengthInSeconds(*tune) + LengthInSeconds(*noise)));
        // Refusing a damaged clip is fine, but not in silence: the log has to name it.
        EXPECT_TRUE(audio.PlayMusic(tune, 1, true, 0.5) || Complained("Tune"));
        EXPECT_TRUE(audio.PlayEffect(noise, 1) || Complained("Noise"));
    });
}

TEST_F(DamagedMediaTest, ExtremeNumbersInEveryWidget) {
    const std::string widgets = R"({"scale": [1.0, 1.0], "Panel": {"Depth": 1, "Alpha": 1.0}, "children": [
      {"name": "Text", "position": [0.0, 500.0], "scale": [1.0, 1.0], "rotation": 0.0,
       "Label": {"Text": "[u]Low tide[/u] 退潮", "Size": [200.0, 60.0], "FontSize": 28.0, "LineHeight": 1.3}},
      {"Sprite": {"Name": "panel_dark"}, "Anchor": {"Target": "/Text", "Margins": [4.0, 4.0, 4.0, 4.0]}},
      {"position": [0.0, 300.0], "scale": [1.0, 1.0], "rotation": 10.0, "Button": {"PressedScale": 0.9},
       "Sprite": {"Name": "icon_heart", "Size": [90.0, 90.0], "FillAmount": 0.5},
       "TweenPosition": {"From": [0.0, 0.0], "To": [9.0, 9.0], "Duration": 0.1, "Delay": 0.0, "Style": "Loop",
                         "PlayOnEnable": true}},
      {"Particles": {"Name": "icon_heart", "Size": [20.0, 20.0], "Burst": 3, "Rate": 9.0, "Duration": 0.1,
                     "Lifetime": [0.1, 0.2], "Speed": [9.0, 90.0], "Scale": [0.5, 1.0], "Gravity": [0.0, 9.0]}},
      {"position": [0.0, 0.0], "ScrollView": {"Size": [300.0, 300.0], "Content": "Rows", "Padding": 4.0}, "children": [
        {"name": "Rows", "Grid": {"CellSize": [100.0, 200.0], "Columns": 1}, "children": [
          {"Fill": {"Size": [90.0, 190.0]}}, {"Sprite": {"Name": "panel_dark", "Size": [90.0, 190.0]}},
          {"TextureView": {"Picture": "Texture/Icon", "Size": [90.0, 90.0]}}]}]},
      {"position": [0.0, -300.0], "include": "Shared/Slider", "with": {"size": [300.0, 16.0]}},
      {"Animation": {"PlayOnEnable": true, "Clips": [{"Name": "In", "Tracks": [
        {"Target": "/Text", "Alpha": [[0.0, 0.5], [0.1, 1.0]]}]}]}}]})";
    Game() = {};
    ForEachSeed(3, [&] {
        for (int i = 0; i < 10; ++i) {
            // About one number in eight is changed while the layout's shape and texts stay. The
            // damage starts from the sound text each round and so does not pile up.
            SceneObject& built = Build(m_Mutator.Numbers(widgets, 8));
            // The two starts lie 300 apart, as do the scroll view at 0 and the slider at -300.
            for (const Vec2 from : {Vec2{360, 640}, Vec2{360, 940}}) {
                Drag(from, {400, 400});
                App().Draw();
            }
            // Removed at once, so the next round is not drawn on top of this one.
            built.DestroyNow();
        }
    });
}

TEST_F(DamagedMediaTest, LabelTags) {
    Game() = {};
    ForEachSeed(3, [this] {
        for (const std::string overflow : {"Shrink", "GrowHeight", "Grow"}) {
            Label& label =
                *Build(R"({"Label": {"Size": [300, 90], "Overflow": ")" + overflow + R"("}})").GetComponent<Label>();
            for (int i = 0; i < 20; ++i) {
                // Typing may stop anywhere, also inside a tag or a character.
                const std::string text =
                    Format(m_Mutator.Text() + m_Mutator.Text(), m_Mutator.Text(), m_Mutator.Number(true));
                // The added one lets the cut fall behind the last byte as well: a text of 5 bytes
                // gives 0 to 5. It also keeps Below from dividing by zero when the text is empty.
                const std::size_t typed = m_Mutator.Below(text.size() + 1);
                label.SetText(text.substr(0, typed), text.substr(typed));
                EXPECT_TRUE(std::isfinite(label.EndOfText().x + label.Size().y));
                App().Draw();
            }
        }
    });
}

} // namespace
} // namespace Testing
