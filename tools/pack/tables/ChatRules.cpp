/*
 * Checks the chat tables: each keeper's route as a sequence, then each chat row by itself, then
 * the tutorial. The order of rows in the table is the order of a route, so moving a row can break
 * rules that its own fields still meet. CheckRoute starts from the listed characters and would
 * miss a chat of an unlisted one; CheckRow catches that.
 */
#include "pack/tables/Rules.h"

namespace Pack::Tables {
namespace {

using enum DMStorySeqData::kTYPE;

/// Chats number the keepers from 1.
constexpr int kFirstCharacter = 1;
constexpr int kNoon = 12;
constexpr int kMinutesInHour = 60;
constexpr int kMinutesInDay = 24 * kMinutesInHour;

void CheckRow(const Design& design, const DMStorySeqData& chat, Inspector& inspect) {
    const Place place = design.chats.At(chat);
    inspect.Text(chat.GROUP.MAIN, place);
    const bool isOnRoute = design.chatCharacters.Find(&DMCharacterData::CHAR_CODE, chat.GROUP.MAIN);
    // The tutorial belongs to no route and has no opening hours to check, so the rules below are
    // skipped for it.
    if (chat.TYPE == Tutorial) {
        inspect.That(!isOnRoute, place, "with a keeper as its GROUP.MAIN the tutorial would be listed in that route");
        return;
    }
    inspect.That(isOnRoute, place, "GROUP.MAIN {} is not in DM_CHARACTER", chat.GROUP.MAIN);
    inspect.That(chat.HOUR != kNoon, place, "HOUR 12 would be labelled as morning");
    // Counted in minutes from midnight: 23:30 is 1410, which leaves at most 30 minutes of active
    // time, as ending exactly at 1440 is allowed. The sum also bounds HOUR from above.
    const int start = chat.HOUR * kMinutesInHour + chat.MINUTE;
    inspect.That(chat.HOUR >= 0 && chat.MINUTE >= 0 && chat.MINUTE < kMinutesInHour &&
                     start + design.Value(Constants::kIVALUE_DM_ACTIVE_TIME) <= kMinutesInDay,
                 place, "its hours must lie within one day");
    inspect.That(chat.PAY >= 0, place, "PAY cannot be negative");
    inspect.That(chat.TYPE == Ending || chat.REWARD.empty(), place, "only an ending grants its REWARD");
    for (const QtyData& reward : chat.REWARD)
        inspect.PlainItem(reward.INDEX, reward.QTY, place);
}

// Collects the character's rows in table order, without the tutorial, and expects conversations
// followed by exactly two endings.
void CheckRoute(const Design& design, int character, Inspector& inspect) {
    std::vector<const DMStorySeqData*> route;
    for (const DMStorySeqData& chat : design.chats) {
        if (chat.GROUP.MAIN == character && chat.TYPE != Tutorial)
            route.push_back(&chat);
    }
    // Cast before subtracting, because the size is unsigned and a route of fewer than two rows
    // must come out negative.
    const int conversations = static_cast<int>(route.size()) - 2;
    // The return also protects the code after the loop, which reads the last two rows.
    if (!inspect.That(conversations > 0, design.chats.place, "character {} needs conversations and two endings",
                      character))
        return;

    int group = 0;
    for (int position = 0; const DMStorySeqData* chat : route) {
        const Place place = design.chats.At(*chat);
        // Both endings share one ORDER: with 3 conversations the five rows have 1, 2, 3, 4 and 4.
        const int order = std::min(position, conversations) + 1;
        inspect.That(chat->TYPE == (position < conversations ? Normal : Ending), place,
                     "a route is its conversations and then two endings");
        inspect.That(chat->ORDER == order, place, "by its place in the route its ORDER is {}", order);
        // Only the first row of an ORDER raises the player's group, so the second ending cannot start one.
        const bool mayStay = position > 0;
        // The first ending, at position == conversations, may still start a new group. The first
        // row can only rise from 0, so its GROUP.SUB must be 1.
        const bool mayRise = position <= conversations;
        inspect.That((mayStay && chat->GROUP.SUB == group) || (mayRise && chat->GROUP.SUB == group + 1), place,
                     "GROUP.SUB runs from 1 without a gap, and the endings share theirs");
        // Continues from the row's own value, so a gap is reported once: in 1, 3, 3 only the first
        // 3 fails.
        group = chat->GROUP.SUB;
        ++position;
    }

    const DMStorySeqData& plain = *route[route.size() - 2];
    const DMStorySeqData& close = *route.back();
    inspect.That(plain.IF == 0, design.chats.At(plain), "the first ending is open to everyone: its IF is 0");
    const DMAffectionData* affection = design.chatAffection.Find(&DMAffectionData::INDEX, character);
    // A character without a DM_AFFECTION row fails here too, and the null test must come before
    // MAX is read.
    inspect.That(close.IF > 0 && affection && close.IF <= affection->MAX, design.chats.At(close),
                 "the second ending's IF is above 0, and at most the character's MAX in DM_AFFECTION");
}

} // namespace

// Both keeper tables are numbered from kFirstCharacter, and CheckRoute uses CHAR_CODE as the key
// into DM_AFFECTION, so the two must agree.
void CheckChats(const Design& design, Inspector& inspect) {
    inspect.RowForEachKeeper(design.chatCharacters, &DMCharacterData::CHAR_CODE, kFirstCharacter);
    inspect.RowForEachKeeper(design.chatAffection, &DMAffectionData::INDEX, kFirstCharacter);
    for (const DMCharacterData& character : design.chatCharacters) {
        inspect.Picture(design.chatCharacters.At(character), "Atlas/Portraits/{}", character.IMAGE_NAME);
        CheckRoute(design, character.CHAR_CODE, inspect);
    }
    for (const DMStorySeqData& chat : design.chats)
        CheckRow(design, chat, inspect);
    inspect.That(std::ranges::count(design.chats, Tutorial, &DMStorySeqData::TYPE) == 1, design.chats.place,
                 "there must be one tutorial (TYPE 0)");
    for (const DMTutorialData& step : design.chatTutorial)
        inspect.TutorialStep(step, design.chatTutorial.At(step));
}

} // namespace Pack::Tables
