#pragma once

#include "player/tables/RowParts.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

/// One tunable number.
struct ValueTableData {
    int INDEX = 0;
    int VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(ValueTableData, (), (INDEX, VALUE))

/// One story sold on the DLC screen.
struct DLCTableData {
    enum class kTYPE { Halloween = 1, Christmas };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Halloween, Christmas)

    int SORT = 0;
    kTYPE TYPE{};
    int CHARACTER = 0;
    int STRING_TITLE = 0; ///< Also the number under which the save records it as finished.
    int STRING_SYNOPSIS = 0;
    std::string PID;
    std::int64_t OPEN_DT = 0;
    std::string DIRECTION_FILE;
    std::string SCRIPT_FILE;
    LanguageBoolData LANGUAGE;

    /// The language folder to read its text from.
    std::string GetLanguageName() const;
};
BOOST_DESCRIBE_STRUCT(DLCTableData, (),
                      (SORT, TYPE, CHARACTER, STRING_TITLE, STRING_SYNOPSIS, PID, OPEN_DT, DIRECTION_FILE, SCRIPT_FILE,
                       LANGUAGE))

/// One picture of the lobby's rotating banner.
struct LobbyBannerData {
    enum class kTYPE { DLC = 1, DM, Card, Daily };

    kTYPE TYPE{};
    bool DEFAULT = false;  ///< Shown first.
    std::int64_t TIME = 0; ///< Seconds on show.
    std::string IMAGE_NAME;
};
BOOST_DESCRIBE_STRUCT(LobbyBannerData, (), (TYPE, DEFAULT, TIME, IMAGE_NAME))

/// Which of a character's two memories exist; non-zero enables one.
struct MEMORY_DATA {
    int CHAR_CODE = 0;
    int ENABLE_1 = 0;
    int ENABLE_2 = 0;
};
BOOST_DESCRIBE_STRUCT(MEMORY_DATA, (), (CHAR_CODE, ENABLE_1, ENABLE_2))

/// One step of the lobby tutorial.
struct TUTORIAL_DATA {
    int DIRECTION = 0;
    float POS_X = 0;
    float POS_Y = 0;
    int SCRIPT = 0;
    float TARGET_POS_X = 0;
    float TARGET_POS_Y = 0;
};
BOOST_DESCRIBE_STRUCT(TUTORIAL_DATA, (), (DIRECTION, POS_X, POS_Y, SCRIPT, TARGET_POS_X, TARGET_POS_Y))
