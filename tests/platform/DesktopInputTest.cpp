/*
 * Feeds hand-made SDL events to TranslateInput and checks the position and key that come out.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DesktopInput, AClickLandsOnTheSameSpotInAWindowOfAnyShape) {
    // Each click is the point 180, 320 of the 720 by 1280 screen. At 1000 by 640 the scale is 0.5
    // and the picture 360 wide, with bars of 320: (410 - 320) / 0.5 = 180.
    const struct {
        int width, height, x, y;
    } cases[] = {{720, 1280, 180, 320}, {360, 640, 90, 160}, {1000, 640, 410, 160}, {360, 1000, 90, 340}};
    for (const auto& [width, height, x, y] : cases) {
        const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
        EXPECT_EQ(TranslateInput(click, Viewport::Fit(width, height)).value().position, (Vec2{180, 320})) << width;
    }
}

TEST(DesktopInput, OnlyBackspaceRepeatsWhileHeld) {
    const auto press = [](SDL_Keycode key, bool isRepeat) {
        const SDL_Event event{.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = key}}};
        // An event that translates to nothing is read as the key of an empty InputEvent.
        return TranslateInput(event, {}).value_or(InputEvent{}).key;
    };
    EXPECT_EQ(press(SDLK_ESCAPE, false), Key::Back);
    EXPECT_EQ(press(SDLK_ESCAPE, true), Key::None);
    EXPECT_EQ(press(SDLK_BACKSPACE, true), Key::Backspace);
}

} // namespace
} // namespace Engine
