/*
 * Joins two tables, the directions and the words, through their shared INDEX. Load fills one map
 * from each and gives a Scenario only if both pass its checks; Line and Text then only look things
 * up.
 */
#include "story/Scenario.h"

#include "engine/base/Log.h"
#include "player/ScriptTable.h"

namespace {

template <class Row>
std::map<int, Row> LoadByIndex(const std::string& path) {
    std::map<int, Row> rows;
    for (const Row& row : ReadScriptTable<Row>(path)) {
        // The first row with an index wins; a later one is dropped with a warning.
        if (!rows.emplace(row.INDEX, row).second)
            Log::Warning("{} has the index {} twice", path, row.INDEX);
    }
    return rows;
}

} // namespace

std::optional<Scenario> Scenario::Load(const std::string& directionFile, const std::string& scriptFile,
                                       const std::string& language) {
    Scenario scenario;
    scenario.m_DicEpisode = LoadByIndex<EPISODE_DATA>("Scripts/" + directionFile);
    if (!scenario.Line(1)) {
        Log::Error("The direction file \"{}\" is missing or has no first line", directionFile);
        return std::nullopt;
    }

    scenario.m_DicScript = LoadByIndex<SCRIPT_DATA>(TextPath(scriptFile, language));
    // The fallback is for the whole file: a single row in the wanted language prevents it, and
    // missing rows then read as empty.
    if (scenario.m_DicScript.empty())
        scenario.m_DicScript = LoadByIndex<SCRIPT_DATA>(TextPath(scriptFile, "English"));
    if (scenario.m_DicScript.empty()) {
        Log::Error("The text file \"{}\" is missing or empty", scriptFile);
        return std::nullopt;
    }
    return scenario;
}

std::string Scenario::TextPath(const std::string& scriptFile, const std::string& language) {
    return "Scripts/" + language + "/" + scriptFile;
}

// The pointer leads into m_DicEpisode, so it must not be kept once the Scenario is replaced.
const EPISODE_DATA* Scenario::Line(int index) const {
    const auto line = m_DicEpisode.find(index);
    return line == m_DicEpisode.end() ? nullptr : &line->second;
}

std::string Scenario::Text(int index) const {
    const auto text = m_DicScript.find(index);
    return text == m_DicScript.end() ? std::string() : text->second.SCRIPT;
}
