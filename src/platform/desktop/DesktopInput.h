#pragma once

#include "engine/runtime/Input.h"
#include "platform/desktop/Viewport.h"

#include <optional>

union SDL_Event;

namespace Engine {

/// What an event of the mouse or keyboard means to the game: the left button is the finger, and Escape is Back.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Viewport& viewport);

} // namespace Engine
