#pragma once

#include "pack/story/Library.h"
#include "pack/story/Words.h"

namespace Pack::Story {

/// What the player sees. A source says only what changes, but the game wants the figure and the illustration again on
/// every line, so the stage remembers them. Each branch of a choice works on a copy.
class Stage {
public:
    Stage(Library& library, Diagnostics& diagnostics) : m_Library(library), m_Diagnostics(diagnostics) {}

    /// Takes the words about sight and sound, and writes their fields into a line's direction.
    void Direct(const Speaker& speaker, Words& words, const Place& place, Json& direction);

private:
    void SetScene(Words& words, const Place& place, Json& direction);
    void SetFigure(const Speaker& speaker, Words& words, const Place& place, Json& direction);

    Library& m_Library;
    Diagnostics& m_Diagnostics;
    std::string m_Illustration;
    int m_Figure = 0;
    int m_Pose = 0;
    int m_Face = 0;
};

/// True when the line's screen effect holds back the rest of the line until the screen is black.
bool IsFade(const Json& direction);

} // namespace Pack::Story
