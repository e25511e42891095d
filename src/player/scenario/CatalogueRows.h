#pragma once

#include "player/scenario/EpisodeType.h"

#include <boost/describe/class.hpp>

#include <string>

/// One playable episode.
struct DIRECTION_SEQ_DATA {
    int INDEX = 0; ///< The episode's key everywhere; 0 means no episode.
    int EPISODE_NO = 0;
    int MAIN = 0; ///< 1 on the main line, whose episodes the save does not list as finished.
    std::string DIRECTION_FILE;
    std::string SCRIPT_FILE;
    int CHAR_CODE = 0;
    kEPISODE_TYPE EP_TYPE = kEPISODE_TYPE::Prologue;
    int ENDING_VALUE = 0; ///< The affection that an ending needs.
};
BOOST_DESCRIBE_STRUCT(DIRECTION_SEQ_DATA, (),
                      (INDEX, EPISODE_NO, MAIN, DIRECTION_FILE, SCRIPT_FILE, CHAR_CODE, EP_TYPE, ENDING_VALUE))

/// One option of a choice.
struct SELECT_DATA {
    int INDEX = 0;       ///< The line at which the story goes on; 0 marks the row that stands for the group's item.
    int SELECT_CODE = 0; ///< The group, and the item that records its purchase.
    int VALUE = 0;       ///< Affection gained by TARGET, or by all five when that is 0.
    int PRICE = 0;
    int TARGET = 0;
    int INDEX_BUTTON = 0; ///< The label, in the episode's text file.
    bool ADVERTISEMENT = false;
    int TIME = 0; ///< Seconds to choose; in a timed group, the option with 0 is taken when they run out.
};
BOOST_DESCRIBE_STRUCT(SELECT_DATA, (), (INDEX, SELECT_CODE, VALUE, PRICE, TARGET, INDEX_BUTTON, ADVERTISEMENT, TIME))

/// One clothes check.
struct SELECT_CRITICAL_DATA {
    int CRITICAL_CODE = 0;
    int ITEM_CODE = 0; ///< The clothes to wear.
    int SUCCESS_INDEX = 0;
    int FAIL_INDEX = 0;
};
BOOST_DESCRIBE_STRUCT(SELECT_CRITICAL_DATA, (), (CRITICAL_CODE, ITEM_CODE, SUCCESS_INDEX, FAIL_INDEX))
