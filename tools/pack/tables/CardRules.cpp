/*
 * Checks the card tables against each other and against the items, shop, boxes and quests.
 * CheckCards is the entry: it first checks the keys by which the other rules look up rows, then
 * goes through the cards, their materials, their stories and the tutorial. A broken rule is
 * reported through the Inspector and the checks go on, so one run can show many mistakes.
 */
#include "pack/tables/Rules.h"

namespace Pack::Tables {
namespace {

using Rarity = CardInfoData::kRAREITY;

// A shop row counts only while it is on sale; a box row counts as soon as it names the code.
bool IsSoldOrInBox(const Design& design, int code) {
    const auto sellsIt = [&](const SHOP_DATA& row) { return IsOnSale(row) && Holds(row.ITEM, code); };
    return std::ranges::any_of(design.shop, sellsIt) || design.boxes.Find(&GachaRewardTableData::ITEM_CODE, code);
}

bool IsGrantedByTutorial(const Design& design, int card) {
    return std::ranges::any_of(design.cardTutorial, [&](const CardTutorialData& step) {
        return std::ranges::count(step.REWARD, card, &QtyData::INDEX) > 0;
    });
}

// Level MAX has no next level to pay for, so a card with MAX 5 needs 4 entries in EXP and 4 in
// MATERIAL. The loops visit the entries that exist, whatever their number.
void CheckLevels(const Design& design, const CardInfoData& card, Inspector& inspect) {
    const Place place = design.cards.At(card);
    const int steps = card.MAX - 1;
    inspect.That(std::ssize(card.EXP) == steps && std::ssize(card.MATERIAL) == steps, place,
                 "EXP and MATERIAL need an entry for each level from 1 to MAX - 1");
    for (const QtyData& experience : card.EXP)
        inspect.That(experience.QTY > 0, place, "the QTY of each EXP entry must be above 0");
    for (const QtyData& set : card.MATERIAL) {
        inspect.That(design.cardMaterials.Find(&CardMaterialData::INDEX, set.INDEX), place,
                     "CARD_MATERIAL has no set {}", set.INDEX);
    }
}

void CheckCard(const Design& design, const CardInfoData& card, Inspector& inspect) {
    const Place place = design.cards.At(card);
    const int code = card.ITEM_CODE;
    inspect.That(design.IsItemOfType(code, ItemTableData::kTYPE::Card), place, "{} is not a card in ITEM", code);
    inspect.That(IsGrantedByTutorial(design, code) || IsSoldOrInBox(design, code), place,
                 "neither the tutorial nor the shop gives this card");
    // The enumeration runs from SSR as 1 to N as 4, so the comparison covers the whole range.
    inspect.That(card.RAREITY >= Rarity::SSR && card.RAREITY <= Rarity::N, place, "RAREITY is 1 to 4");
    inspect.Keeper(card.CHARACTER, place);
    inspect.Picture(place, "Atlas/Portraits/card_max_{}", card.CHARACTER);
    inspect.Picture(place, "Textures/Card/{}_s", code);
    inspect.Picture(place, "Textures/Card/{}_l", code);
    // Cards of rarity N need only the "_s" and "_l" pictures.
    if (card.RAREITY != Rarity::N)
        inspect.Picture(place, "Textures/Card/{}", code);
    CheckLevels(design, card, inspect);
}

// One obtainable material is enough for a set, but each of them must pass as a plain item. A set
// without materials fails, since nothing sets canBeHad.
void CheckMaterials(const Design& design, Inspector& inspect) {
    for (const CardMaterialData& set : design.cardMaterials) {
        const Place place = design.cardMaterials.At(set);
        bool canBeHad = false;
        for (const ItemQtyData& material : set.MATERIAL) {
            const auto givesIt = [&](const QuestData& quest) { return quest.REWARD.ITEM_CODE == material.ITEM_CODE; };
            canBeHad |= IsSoldOrInBox(design, material.ITEM_CODE) || std::ranges::any_of(design.quests, givesIt);
            inspect.PlainItem(material.ITEM_CODE, material.QTY, place);
        }
        inspect.That(canBeHad, place, "neither the shop nor a quest gives any of these materials");
    }
}

void CheckStories(const Design& design, Inspector& inspect) {
    // Counts the stories seen so far for each card; a card's first lookup starts at 0.
    std::map<int, int> storiesByCard;
    for (const CardStorySeqData& story : design.cardStories) {
        const Place place = design.cardStories.At(story);
        const CardInfoData* card = design.cards.Find(&CardInfoData::ITEM_CODE, story.GROUP.MAIN);
        // Without the card there is no MAX to compare with, so the story's other rules are
        // skipped.
        if (!inspect.That(card, place, "card {} is not in CARD_INFO", story.GROUP.MAIN))
            continue;
        // Table order decides: a card's first story must have SUB 1 and its second SUB 2, even
        // with stories of other cards in between.
        const int order = ++storiesByCard[card->ITEM_CODE];
        inspect.That(story.GROUP.SUB == order, place, "by its place among its card's stories GROUP.SUB is {}", order);
        // IF is compared as a card level, and a story may open at the very last one, MAX.
        inspect.That(story.IF <= card->MAX, place, "its card never reaches level {}", story.IF);
    }
}

// Checks each step by itself, and across all steps that at least one has a REWARD. That last rule
// is reported at the table, because no single row is to blame.
void CheckTutorial(const Design& design, Inspector& inspect) {
    bool grantsCards = false;
    for (const CardTutorialData& step : design.cardTutorial) {
        const Place place = design.cardTutorial.At(step);
        inspect.TutorialStep(step, place);
        // A step that is not an EVENT must leave REWARD empty.
        inspect.That(step.EVENT || step.REWARD.empty(), place, "only an EVENT step grants its REWARD");
        for (const QtyData& reward : step.REWARD) {
            inspect.That(design.cards.Find(&CardInfoData::ITEM_CODE, reward.INDEX), place,
                         "card {} is not in CARD_INFO", reward.INDEX);
        }
        grantsCards |= !step.REWARD.empty();
    }
    inspect.That(grantsCards, design.cardTutorial.place,
                 "until a step grants cards, the tutorial opens at every visit");
}

} // namespace

void CheckCards(const Design& design, Inspector& inspect) {
    // Cards and material sets are looked up by these keys, so a duplicate would make it unclear
    // which row a code means.
    inspect.UniqueKeys(design.cards, &CardInfoData::ITEM_CODE);
    inspect.UniqueKeys(design.cardMaterials, &CardMaterialData::INDEX);
    inspect.RowForEachKeeper(design.cardCharacters, &CardCharacterData::CHAR_CODE, CHAR_101);
    for (const CardCharacterData& character : design.cardCharacters)
        inspect.Picture(design.cardCharacters.At(character), "Atlas/Portraits/{}", character.IMAGE_NAME);
    for (const CardInfoData& card : design.cards)
        CheckCard(design, card, inspect);
    CheckMaterials(design, inspect);
    CheckStories(design, inspect);
    CheckTutorial(design, inspect);
}

} // namespace Pack::Tables
