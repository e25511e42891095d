#pragma once

#include <boost/describe/class.hpp>

#include <string>

/// Who stands on the stage, and how. 0 means none in every field but the body.
struct CHARACTER_DATA {
    int CHA_CODE = 0;
    int CHA_BODY = 0;
    int CHA_FACE = 0;
    int CHA_MARK = 0;
};
BOOST_DESCRIBE_STRUCT(CHARACTER_DATA, (), (CHA_CODE, CHA_BODY, CHA_FACE, CHA_MARK))

/// One line of an episode's direction file. Lines count from 1, and a gap ends the episode.
struct EPISODE_DATA : CHARACTER_DATA {
    int INDEX = 0;
    int SELECT_CRITICAL_TYPE = 0; ///< The clothes check that it starts.
    int SELECT_TYPE = 0;          ///< The choice group that it opens.
    int SCRIPT_TYPE = 0;          ///< The branch it belongs to; 0 for all.
    int SCREEN_EFFECT = 0;
    std::string ANI_EFFECT; ///< An illustration.
    int STANDING_EFFECT = 0;
    float VIB = 0;
    std::string BGM; ///< "1" fades the music out.
    std::string SOUND;
    std::string BG; ///< Empty or "0" keeps the background.
    int NAME_CODE = 0;
    int REWARD = 0; ///< An item granted when the episode ends.
};
BOOST_DESCRIBE_STRUCT(EPISODE_DATA, (CHARACTER_DATA),
                      (INDEX, SELECT_CRITICAL_TYPE, SELECT_TYPE, SCRIPT_TYPE, SCREEN_EFFECT, ANI_EFFECT,
                       STANDING_EFFECT, VIB, BGM, SOUND, BG, NAME_CODE, REWARD))

/// The words of a line or of an option's label; "{0}" stands for the nickname.
struct SCRIPT_DATA {
    int INDEX = 0;
    std::string SCRIPT;
};
BOOST_DESCRIBE_STRUCT(SCRIPT_DATA, (), (INDEX, SCRIPT))

/// A line as it was shown, kept for the talk log.
struct TALK_LOG_DATA {
    int NAME_CODE = 0;
    std::string TALK;
};
