#pragma once

// The lines of a conversation file.

#include <boost/describe/class.hpp>

#include <string>

/// Keys of the sound bundle. An empty one changes nothing.
struct DMSoundData {
    static constexpr std::string_view kSTOP = "1";

    std::string BGM;
    std::string SFX;
};
BOOST_DESCRIBE_STRUCT(DMSoundData, (), (BGM, SFX))

/// The room's wallpaper; an empty name keeps it.
struct DMBackgroundData {
    std::string IMAGE_NAME;
};
BOOST_DESCRIBE_STRUCT(DMBackgroundData, (), (IMAGE_NAME))

/// A picture message, or an ending's illustration.
struct DMIllustData {
    enum class kTYPE { Normal, Ending };
    enum class kEFFECT { None, FadeOut, FadeIn };

    kTYPE TYPE = kTYPE::Normal;
    std::string IMAGE_NAME;
    kEFFECT EFFECT = kEFFECT::None;
    bool LOCALIZATION = false; ///< There is one picture for each language.
};
BOOST_DESCRIBE_STRUCT(DMIllustData, (), (TYPE, IMAGE_NAME, EFFECT, LOCALIZATION))

/// Who writes what.
struct DMScriptData {
    /// Button waits for the player to send, and Center is narration.
    enum class kTYPE { Message, Button, Center };

    kTYPE TYPE = kTYPE::Message;
    int SELECT_TYPE = 0; ///< The branch that the line belongs to; 0 for all.
    int NAME_CODE = 0;   ///< 0 is the player's side.
    float SPEED = 0;     ///< Seconds before the line shows; 0 for the default.
    std::string KOREAN;
    std::string ENGLISH;
    std::string CHINESESIMPLIFIED;
    std::string CHINESETRADITIONAL;

    /// In the player's language, with the nickname still to be put in.
    const std::string& GetText() const;
};
BOOST_DESCRIBE_STRUCT(DMScriptData, (),
                      (TYPE, SELECT_TYPE, NAME_CODE, SPEED, KOREAN, ENGLISH, CHINESESIMPLIFIED, CHINESETRADITIONAL))

/// One line of a conversation.
struct DMStoryData {
    int INDEX = 0;
    DMSoundData SOUND;
    bool VIB = false;
    DMBackgroundData BG;
    DMIllustData ILLUST;
    int SELECT_GROUP = 0; ///< The answers offered after it; 0 for none.
    bool ESCAPE = false;  ///< The conversation ends after it.
    DMScriptData SCRIPT;
};
BOOST_DESCRIBE_STRUCT(DMStoryData, (), (INDEX, SOUND, VIB, BG, ILLUST, SELECT_GROUP, ESCAPE, SCRIPT))
