#pragma once

#include "engine/base/Math.h"

#include <deque>
#include <string>

namespace Engine {

enum class Key { None, Back, Home, Left, Right, Backspace, Enter };

/// One thing that the player did, as a platform reports it.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Composition };

    Type type = Type::PointerMove;
    Vec2 position;       ///< Pointer events: pixels of the 720 x 1280 screen, from its top left.
    float wheel = 0;     ///< Notches; positive is away from the player.
    Key key = Key::None; ///< A key that went down.
    std::string text;    ///< Typed text, or what the input method is composing.
};

/// What the player does in this frame. A press and its release never share a frame, however quick the click.
class InputState {
public:
    void Push(InputEvent event) { m_Queue.push_back(std::move(event)); }
    void BeginFrame();
    /// Forgets waiting events and lets go of the pointer without a release.
    void Cancel();

    /// Screen pixels from the bottom left.
    Vec2 PointerPosition() const { return m_Position; }
    bool PointerWentDown() const { return m_WentDown; }
    bool PointerIsHeld() const { return m_Held; }
    /// The mouse is the finger: this is also the end of a touch.
    bool PointerWentUp() const { return m_WentUp; }
    float Wheel() const { return m_Wheel; }
    bool KeyWentDown(Key key) const { return m_Key == key; }
    const std::string& TypedText() const { return m_Typed; }
    const std::string& Composition() const { return m_Composition; }

private:
    /// True when the event ends this frame's share of the queue.
    bool Apply(const InputEvent& event);

    std::deque<InputEvent> m_Queue;
    Vec2 m_Position;
    bool m_Held = false;
    bool m_WentDown = false;
    bool m_WentUp = false;
    float m_Wheel = 0;
    Key m_Key = Key::None;
    std::string m_Typed;
    std::string m_Composition;
};

/// The running application's input.
const InputState& Input();

} // namespace Engine
