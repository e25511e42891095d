/*
 * Deals the queued events out to frames. BeginFrame clears what lasts one frame, then applies
 * events until one of them fills the frame.
 */
#include "engine/runtime/Input.h"

#include "engine/scene/Camera.h"

namespace Engine {

void InputState::BeginFrame() {
    m_WentDown = false;
    m_WentUp = false;
    m_Wheel = 0;
    m_Key = Key::None;
    m_Typed.clear();

    // The event that fills the frame is still popped. From move, press, release, the first frame
    // takes two and the next takes the release.
    for (bool full = false; !full && !m_Queue.empty(); m_Queue.pop_front())
        full = Apply(m_Queue.front());
}

void InputState::Cancel() {
    m_Queue.clear();
    m_Held = false;
    m_Composition.clear();
}

bool InputState::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Turns the y axis over: 100 from the top becomes 1180 from the bottom.
    if (event.type == Type::PointerDown || event.type == Type::PointerMove || event.type == Type::PointerUp)
        m_Position = {event.position.x, kScreenSize.y - event.position.y};

    switch (event.type) {
    case Type::PointerDown:
        m_WentDown = true;
        m_Held = true;
        return true;
    // A release counts only if the pointer was held, so one that arrives after Cancel goes
    // unreported.
    case Type::PointerUp: m_WentUp = std::exchange(m_Held, false); return true;
    case Type::Key: m_Key = event.key; return true;
    case Type::Wheel: m_Wheel += event.wheel; break;
    case Type::Text:
        m_Typed += event.text;
        m_Composition.clear();
        break;
    case Type::Composition: m_Composition = event.text; break;
    case Type::PointerMove: break;
    }
    return false;
}

} // namespace Engine
