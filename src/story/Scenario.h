#pragma once

#include "player/scenario/EpisodeLines.h"

#include <map>
#include <optional>

/// The lines of one story, with their words in one language.
class Scenario {
public:
    /// Reads both files from the scripts bundle; a language that lacks the story reads it in English.
    /// Gives nothing, and logs why, when a file is missing or holds no first line.
    static std::optional<Scenario> Load(const std::string& directionFile, const std::string& scriptFile,
                                        const std::string& language);

    static std::string TextPath(const std::string& scriptFile, const std::string& language);

    /// Null when there is none.
    const EPISODE_DATA* Line(int index) const;
    /// The words of a line or of an option; empty when there are none.
    std::string Text(int index) const;
    int LineCount() const { return static_cast<int>(m_DicEpisode.size()); }

private:
    std::map<int, EPISODE_DATA> m_DicEpisode;
    std::map<int, SCRIPT_DATA> m_DicScript;
};
