#pragma once

#include "player/tables/RowParts.h"

#include <string>
#include <vector>

/// Someone to chat with.
struct DMCharacterData {
    int CHAR_CODE = 0;
    std::string IMAGE_NAME;
    bool LOCK = false;
};
BOOST_DESCRIBE_STRUCT(DMCharacterData, (), (CHAR_CODE, IMAGE_NAME, LOCK))

/// One chat story.
struct DMStorySeqData {
    enum class kTYPE { Tutorial, Normal, Ending };

    int INDEX = 0;
    kTYPE TYPE = kTYPE::Tutorial;
    std::string STORY_NAME;
    GroupData GROUP; ///< The character, and the group of chats it belongs to.
    int ORDER = 0;
    int HOUR = 0; ///< When it opens each day.
    int MINUTE = 0;
    int IF = 0; ///< The affection that an ending needs.
    std::vector<QtyData> REWARD;
    int PAY = 0; ///< Rubies to open it outside its hours.

    bool IsLock() const { return true; }
};
BOOST_DESCRIBE_STRUCT(DMStorySeqData, (), (INDEX, TYPE, STORY_NAME, GROUP, ORDER, HOUR, MINUTE, IF, REWARD, PAY))

/// One answer that the player can give in a chat.
struct DMSelectData {
    int SELECT_INDEX = 0;
    int GROUP_CODE = 0;
    int TARGET = 0; ///< Whose affection changes by QTY; 0 for nobody's.
    int QTY = 0;
    int BUTTON_INDEX = 0; ///< The answer's line in the conversation.
};
BOOST_DESCRIBE_STRUCT(DMSelectData, (), (SELECT_INDEX, GROUP_CODE, TARGET, QTY, BUTTON_INDEX))

/// The most affection that a chat character can have.
struct DMAffectionData {
    int INDEX = 0;
    int MAX = 0;
};
BOOST_DESCRIBE_STRUCT(DMAffectionData, (), (INDEX, MAX))

/// One step of the chat tutorial.
struct DMTutorialData {
    int INDEX = 0;
    std::string ILLUST;
    int SCRIPT = 0; ///< A text id, or 0.
    ArrowData ARROW;
    bool EVENT = false; ///< Only its button leads on.
};
BOOST_DESCRIBE_STRUCT(DMTutorialData, (), (INDEX, ILLUST, SCRIPT, ARROW, EVENT))
