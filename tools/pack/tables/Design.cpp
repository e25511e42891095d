/*
 * Turns the JSON design tables among the packing sources into one Design, and adds what the rules
 * need from the compiled stories. ReadTable pairs rows with the lines they start on, so that a
 * later complaint can point at one. The main line is joined from three kinds of story file: the
 * order of episodes, the clothes checks and the script of each critical episode. Errors in a table
 * go to the diagnostics and reading carries on, so the caller gets a Design even then.
 */
#include "pack/tables/Design.h"

#include "engine/json/JsonTree.h"
#include "engine/json/Mapper.h"

namespace Pack::Tables {
namespace {

/// The one field of a story's line that costs the player anything.
struct OutfitLine {
    int SELECT_CRITICAL_TYPE = 0;
};
BOOST_DESCRIBE_STRUCT(OutfitLine, (), (SELECT_CRITICAL_TYPE))

/// The line on which each element of a well-formed, non-empty array starts. A parsed tree no longer knows.
std::vector<int> ElementLines(std::string_view json) {
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool isInString = false;
    bool awaitsElement = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (isInString) {
            // The character after a backslash is skipped with it. Otherwise an escaped quote would
            // end the string early, and brackets in the rest of it would upset the depth.
            i += c == '\\' ? 1 : 0;
            isInString = c != '"';
        } else if (c == '\n') {
            ++line;
        } else if (c > ' ') {
            if (awaitsElement)
                lines.push_back(line);
            depth += (c == '[' || c == '{' ? 1 : 0) - (c == ']' || c == '}' ? 1 : 0);
            awaitsElement = depth == 1 && (c == '[' || c == ',');
            isInString = c == '"';
        }
    }
    return lines;
}

template <class Row>
void ReadTable(std::string_view name, Packing& packing, Table<Row>& table) {
    const std::string path = fmt::format("tables/{}.json", name);
    const SourceFile* file = packing.sources.Find(path);
    table.place = {file ? file->origin : path};
    const auto json = file ? file->ParseJson(packing.diagnostics) : nullptr;
    if (!json || !json->is_array() || json->empty()) {
        packing.diagnostics.Error(table.place, "the game needs this table, as an array of one row or more");
        return;
    }
    // The lines must be in place before the loop, since At looks up a failing row's line by its
    // index.
    table.lines = ElementLines(file->bytes);
    for (const Engine::Json& element : *json) {
        // A row that fails stays in the table, because dropping it would shift the later rows
        // against their lines.
        Row& row = table.emplace_back();
        if (const auto status = Engine::OverwriteFromJson(element, row, Engine::UnknownKeys::Refuse); !status)
            packing.diagnostics.Error(table.At(row), "{}", status.Error());
    }
}

/// The story compiler wrote these, so they are sound or absent.
template <class Row>
std::vector<Row> CompiledRows(const Products::Files& stories, std::string_view name) {
    const auto file = stories.find(fmt::format("Scripts/{}.json", name));
    const auto rows = Engine::FromJsonText<std::vector<Row>>(file == stories.end() ? "[]" : file->second);
    return rows ? *rows : std::vector<Row>();
}

std::vector<MainLineRow> ReadMainLine(const Products::Files& stories) {
    const auto checks = CompiledRows<SELECT_CRITICAL_DATA>(stories, "SELECT_CRITICAL");
    std::vector<MainLineRow> mainLine;
    for (const DIRECTION_SEQ_DATA& episode : CompiledRows<DIRECTION_SEQ_DATA>(stories, "DIRECTION_SEQ")) {
        // Episodes count up from 1, and the first one out of step ends the main line: INDEX 1, 2,
        // 4 gives two rows.
        if (episode.INDEX != std::ssize(mainLine) + 1)
            break;
        mainLine.push_back({episode.INDEX, episode.EP_TYPE});
        if (episode.EP_TYPE != kEPISODE_TYPE::Critical)
            continue;
        for (const OutfitLine& line : CompiledRows<OutfitLine>(stories, episode.DIRECTION_FILE)) {
            // A line whose code matches no check adds no outfit.
            if (const auto* check = Rows::Find(checks, &SELECT_CRITICAL_DATA::CRITICAL_CODE, line.SELECT_CRITICAL_TYPE))
                mainLine.back().outfits.push_back(check->ITEM_CODE);
        }
    }
    return mainLine;
}

} // namespace

int Design::Value(int index) const {
    const ValueTableData* row = values.Find(&ValueTableData::INDEX, index);
    return row ? row->VALUE : 0;
}

bool Design::IsItemOfType(int code, ItemTableData::kTYPE type) const {
    const ItemTableData* item = items.Find(&ItemTableData::ITEM_CODE, code);
    return item && item->TYPE == type;
}

Design ReadDesign(Packing& packing) {
    Design design;
    const auto read = [&](std::string_view name, auto& table) { ReadTable(name, packing, table); };
    read("VALUE", design.values);
    read("ITEM", design.items);
    read("COSTUME", design.costumes);
    read("GACHA_REWARD", design.boxes);
    read("QUEST", design.quests);
    read("SHOP", design.shop);
    read("EVENT", design.events);
    read("EVENT_REWARD", design.eventRewards);
    read("DLC", design.dlc);
    read("LOBBY_BANNER", design.banners);
    read("MEMORY", design.memories);
    read("ACHIEVEMENT", design.achievements);
    read("TUTORIAL", design.lobbyTutorial);
    read("DM/DM_CHARACTER", design.chatCharacters);
    read("DM/DM_AFFECTION", design.chatAffection);
    read("DM/DM_STORY_SEQ", design.chats);
    read("DM/DM_TUTORIAL", design.chatTutorial);
    read("Card/CARD_CHARACTER", design.cardCharacters);
    read("Card/CARD_INFO", design.cards);
    read("Card/CARD_MATERIAL", design.cardMaterials);
    read("Card/CARD_STORY_SEQ", design.cardStories);
    read("Card/CARD_TUTORIAL", design.cardTutorial);

    // The compiled stories must be among the products before this runs. An absent file reads as no
    // rows and reports nothing, so the main line and the choices would just come out empty.
    const Products::Files& stories = packing.products.In(Archive::Scripts);
    design.mainLine = ReadMainLine(stories);
    design.choices = CompiledRows<SELECT_DATA>(stories, "SELECT");
    return design;
}

} // namespace Pack::Tables
