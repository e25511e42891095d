#pragma once

#include "pack/Packing.h"
#include "player/Rows.h"
#include "player/scenario/CatalogueRows.h"
#include "player/tables/CardRows.h"
#include "player/tables/DMRows.h"
#include "player/tables/EventData.h"
#include "player/tables/ItemRows.h"
#include "player/tables/LobbyRows.h"
#include "player/tables/ShopData.h"

namespace Pack::Tables {

/// The rows of one file, which can say where each of them stands.
template <class Row>
struct Table : std::vector<Row> {
    Place place;
    std::vector<int> lines; ///< Where each row starts.

    /// The row must be one of this table's own, not a copy.
    Place At(const Row& row) const { return {place.file, lines.at(static_cast<std::size_t>(&row - this->data()))}; }

    /// The first row with that value in that field, else null.
    template <class Field>
    const Row* Find(Field Row::* field, const Field& value) const {
        return Rows::Find(*this, field, value);
    }
};

/// The id under which a platform knows an achievement. The game goes by the order of the rows.
struct AchievementRow {
    int INDEX = 0;
    std::string CODE;
};
BOOST_DESCRIBE_STRUCT(AchievementRow, (), (INDEX, CODE))

/// A row of the main line, with the outfits that its clothes checks ask for.
struct MainLineRow {
    int index = 0;
    kEPISODE_TYPE type{};
    std::vector<int> outfits;
};

/// Every design table, and what the rules need to know of the stories.
struct Design {
    Table<ValueTableData> values;
    Table<ItemTableData> items;
    Table<CostumeTableData> costumes;
    Table<GachaRewardTableData> boxes;
    Table<QuestData> quests;
    Table<SHOP_DATA> shop;
    Table<EventData> events;
    Table<EVENT_REWARD_DATA> eventRewards;
    Table<DLCTableData> dlc;
    Table<LobbyBannerData> banners;
    Table<MEMORY_DATA> memories;
    Table<AchievementRow> achievements;
    Table<TUTORIAL_DATA> lobbyTutorial;
    Table<DMCharacterData> chatCharacters;
    Table<DMAffectionData> chatAffection;
    Table<DMStorySeqData> chats;
    Table<DMTutorialData> chatTutorial;
    Table<CardCharacterData> cardCharacters;
    Table<CardInfoData> cards;
    Table<CardMaterialData> cardMaterials;
    Table<CardStorySeqData> cardStories;
    Table<CardTutorialData> cardTutorial;

    std::vector<MainLineRow> mainLine;
    std::vector<SELECT_DATA> choices;

    /// As in the game, a value without a row is 0.
    int Value(int index) const;
    bool IsItemOfType(int code, ItemTableData::kTYPE type) const;
};

/// Reports a table that is missing or empty, and each row with an unknown key or a value of the wrong type.
Design ReadDesign(Packing& packing);

} // namespace Pack::Tables
