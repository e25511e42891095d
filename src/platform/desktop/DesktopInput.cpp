/*
 * Turns one SDL event into at most one input event for the game, and keeps no state between calls.
 * Pointer positions pass through the viewport, which must be in the same units as the event's
 * coordinates. Events without a meaning here, such as a key being released, give nothing.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL_events.h>

namespace Engine {
namespace {

using Type = InputEvent::Type;

// Only keys that act as commands are listed. Typed characters arrive separately as text events, so
// a letter key gives None here and is dropped by KeyPress.
Key TranslateKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_AC_HOME: return Key::Home;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return Key::None;
    }
}

std::optional<InputEvent> KeyPress(const SDL_KeyboardEvent& event) {
    const Key key = TranslateKey(event.keysym.sym);
    // A held Escape must not close one screen after another.
    if (key == Key::None || (event.repeat != 0 && key != Key::Backspace))
        return std::nullopt;
    return InputEvent{.type = Type::Key, .key = key};
}

} // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Viewport& viewport) {
    const auto pointer = [&](Type type, int x, int y) {
        return InputEvent{.type = type, .position = viewport.ToScreen({static_cast<float>(x), static_cast<float>(y)})};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: return pointer(Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Applies to press and release alike, so another button can neither start nor end a touch.
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return pointer(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, event.button.x,
                       event.button.y);
    // The precise value keeps the fractions of a notch that touchpads and fine wheels report.
    case SDL_MOUSEWHEEL: return InputEvent{.type = Type::Wheel, .wheel = event.wheel.preciseY};
    case SDL_KEYDOWN: return KeyPress(event.key);
    case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
    // Text that an input method is still composing; it comes as SDL_TEXTINPUT once it is settled.
    case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
    default: return std::nullopt;
    }
}

} // namespace Engine
