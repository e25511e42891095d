#include "support/SampleSaves.h"

#include "framework/Constants.h"

namespace Testing {
namespace {

using namespace Constants;

/// Just before the first storm, whose outfit is still to be bought.
GAME_DATA MidGame() {
    GAME_DATA save{.LAST_EPISODE_INDEX = 8, .UNLOCK_CHAPTER_INDEX = 10, .NICK = "Wren"};
    save.ITEMS = {{kITEM_RUBY, 1500}, {kITEM_HINT, 2}, {kITEM_TICKET, 3}, {kITEM_GIFT_ZA, 2}, {kITEM_GIFT_ALL_1, 1},
                  {CHAR_101, 60},     {CHAR_104, 25},  {9000, 3},         {9005, 4}};
    return save;
}

/// At the choice of an ending, with three of them seen, every side story read and the puzzle whole.
GAME_DATA Finished() {
    GAME_DATA save{.ENDING_LIST = {33, 34, 35, 36},
                   .CRITICAL_LIST = {9, 19, 30},
                   .LAST_EPISODE_INDEX = 31,
                   .UNLOCK_CHAPTER_INDEX = 25,
                   .NICK = "Wren",
                   .ROUND_OF_EPISODE = 4};
    save.ITEMS = {{kITEM_RUBY, 20000}, {kITEM_HINT, 9}, {kITEM_TICKET, 20}, {5201, 50}, {5202, 20}, {5203, 10}};
    for (int keeper = 0; keeper < 5; ++keeper) {
        save.ITEMS.push_back({CHAR_101 + keeper, 120 + 20 * keeper});
        save.ITEMS.push_back({kITEM_GIFT_ZA + keeper, 3});
        save.ENDING_LIST.push_back(41 + keeper);
        save.ENDING_LIST.push_back(51 + keeper);
    }
    for (int piece = 9000; piece < 9024; ++piece)
        save.ITEMS.push_back({piece, 2});
    return save;
}

} // namespace

GAME_DATA SampleSave(Progress progress) {
    switch (progress) {
    case Progress::MidGame: return MidGame();
    case Progress::Finished: return Finished();
    case Progress::New: break;
    }
    return {};
}

} // namespace Testing
