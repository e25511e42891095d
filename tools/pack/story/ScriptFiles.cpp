/*
 * Turns checked scenarios and chats into the JSON files of the scripts bundle. A single map from
 * file name to rows collects everything: a scenario adds to the shared tables as well as to its
 * own direction file and one text file per language. Clothes checks are numbered across all
 * scenarios, so the order in which scenarios are added affects the output. Nothing is turned into
 * text until all rows are gathered.
 */
#include "pack/story/ScriptFiles.h"

namespace Pack::Story {
namespace {

/// Gathers rows into the files of the scripts bundle, each of which is a JSON array.
class ScriptWriter {
public:
    explicit ScriptWriter(const std::vector<std::string>& languages) : m_Languages(languages) {
        // These files exist even when no story adds a row to them; they are then empty arrays.
        for (const char* table : {"DIRECTION_SEQ", "SELECT", "SELECT_CRITICAL", "DM/DM_SELECT"})
            m_Rows[table] = Json::array();
    }

    void Add(const Scenario& scenario) {
        if (scenario.IsInCatalogue())
            AddToCatalogue(scenario);
        // Labels share the text file with the lines. They start after a gap, so that none is taken for a line.
        m_LastLabel = static_cast<int>(scenario.lines.size()) + 1;
        // AddLine raises m_LastLabel for each option, so the labels of one scenario run on across
        // all its choices. With 10 lines the start value is 11, the first label gets 12, and 11
        // stays unused.
        for (int number = 1; const Line& line : scenario.lines)
            AddLine(scenario, line, number++);
    }

    void Add(const Chat& chat) {
        m_Rows["DM/" + chat.name] = chat.lines;
        for (const Json& answer : chat.answers)
            m_Rows["DM/DM_SELECT"].push_back(answer);
    }

    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& [name, rows] : m_Rows)
            files["Scripts/" + name + ".json"] = Engine::WriteJson(rows);
        return files;
    }

private:
    void AddToCatalogue(const Scenario& scenario) {
        // A slot has no lines and so no files of its own; its row names none.
        const std::string file = scenario.IsSlot() ? "" : scenario.name;
        m_Rows["DIRECTION_SEQ"].push_back({{"INDEX", scenario.number},
                                           {"EPISODE_NO", scenario.episodeNumber},
                                           {"MAIN", scenario.IsMainLine() ? 1 : 0},
                                           {"DIRECTION_FILE", file},
                                           {"SCRIPT_FILE", file},
                                           {"CHAR_CODE", scenario.keeper},
                                           {"EP_TYPE", static_cast<int>(scenario.kind)},
                                           {"ENDING_VALUE", scenario.affectionNeeded}});
    }

    void AddLine(const Scenario& scenario, const Line& line, int number) {
        Json direction = {{"INDEX", number}};
        direction.update(line.direction);
        // A line on the common path, with branch 0, has no SCRIPT_TYPE at all, and likewise a line
        // without a choice code has no SELECT_TYPE.
        SetUnlessZero(direction, "SCRIPT_TYPE", line.branch);
        SetUnlessZero(direction, "SELECT_TYPE", line.choice);
        AddTexts(scenario, number, line.texts);
        // A clothes check puts both its outcomes into one row, whereas a choice gets a row for
        // each option. For a line without answers, AddChoice adds nothing.
        if (line.outfit != 0)
            direction["SELECT_CRITICAL_TYPE"] = AddClothesCheck(line);
        else
            AddChoice(scenario, line);
        m_Rows[scenario.name].push_back(std::move(direction));
    }

    int AddClothesCheck(const Line& line) {
        Json& checks = m_Rows["SELECT_CRITICAL"];
        // The size of the table before the row is added, plus 1: the first check gets code 1, and
        // the line refers to it by that code.
        const int code = static_cast<int>(checks.size()) + 1;
        checks.push_back({{"CRITICAL_CODE", code},
                          {"ITEM_CODE", line.outfit},
                          {"SUCCESS_INDEX", line.answers.at(0).line},
                          {"FAIL_INDEX", line.answers.at(1).line}});
        return code;
    }

    void AddChoice(const Scenario& scenario, const Line& line) {
        for (const Answer& answer : line.answers) {
            // Raised before use, and the same number goes into INDEX_BUTTON below, which ties the
            // option's row to its text in every language.
            AddTexts(scenario, ++m_LastLabel, answer.label);
            m_Rows["SELECT"].push_back({{"INDEX", answer.line},
                                        {"SELECT_CODE", line.choice},
                                        {"VALUE", answer.affection},
                                        {"PRICE", answer.price},
                                        {"TARGET", answer.keeper},
                                        {"INDEX_BUTTON", m_LastLabel},
                                        {"ADVERTISEMENT", answer.video},
                                        {"TIME", answer.seconds}});
        }
    }

    void AddTexts(const Scenario& scenario, int index, const std::vector<std::string>& texts) {
        // Texts and languages are matched by position alone, so there must be no more texts than
        // languages, and both must have the same order.
        for (std::size_t i = 0; i < texts.size(); ++i)
            m_Rows[m_Languages[i] + '/' + scenario.name].push_back({{"INDEX", index}, {"SCRIPT", texts[i]}});
    }

    // Held by reference, so the list must outlive the writer.
    const std::vector<std::string>& m_Languages;
    std::map<std::string, Json> m_Rows;
    int m_LastLabel = 0;
};

} // namespace

std::map<std::string, std::string> WriteScriptFiles(const std::vector<Scenario>& scenarios,
                                                    const std::vector<Chat>& chats,
                                                    const std::vector<std::string>& languages) {
    ScriptWriter writer(languages);
    for (const Scenario& scenario : scenarios)
        writer.Add(scenario);
    for (const Chat& chat : chats)
        writer.Add(chat);
    return writer.Files();
}

} // namespace Pack::Story
