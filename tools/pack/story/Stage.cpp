/*
 * Turns the words about sight and sound on one source line into the fields of that line's JSON
 * direction, and asks the library for each picture, sound and figure they name. Direct settles the
 * scene, then the figure, then the screen effect and the sounds; each step removes the words it
 * understands from the shared Words, so the leftovers can be reported. The illustration, figure,
 * pose and face carry over from call to call, so lines must be directed in playing order.
 */
#include "pack/story/Stage.h"

#include <array>

namespace Pack::Story {
namespace {

constexpr int kCalm = 1;
constexpr int kExit = 2;
constexpr int kFadeOutIn = 4;
constexpr int kFadeOut = 99;

// The numbers are those of UICharacter's and UIScreenEffect's enumerations.
constexpr Term kFaces[] = {{"calm", kCalm}, {"smile", 2},  {"laugh", 3},     {"angry", 4},
                           {"shout", 5},    {"wry", 6},    {"sad", 7},       {"closed", 8},
                           {"pain", 9},     {"evade", 10}, {"surprise", 11}, {"sleepy", 12}};
// Looked up by face number minus 1, so the order must follow the values in kFaces: "wry" is 6 and
// finds entry 5, "ETC".
constexpr std::array kFaceSprites = {"None", "Smile",  "Laugh", "Angry", "Shout",    "ETC",
                                     "Sad",  "Closed", "Pain",  "Evade", "Surprise", "Sleepy"};

constexpr Term kMarks[] = {{"!!", 1},     {"??", 2},      {"twinkle", 3}, {"cross", 4},  {"!", 5},
                           {"notes", 6},  {"?", 7},       {"zzz", 8},     {"gloom2", 9}, {"gloom", 10},
                           {"sweat", 11}, {"sweat2", 12}, {"shock", 13},  {"shock2", 14}};
// Also looked up by number minus 1: "notes" is 6 and finds entry 5, "NoteSymbols". A new mark
// needs its sprite at the matching position.
constexpr std::array kMarkSprites = {"StrongExclamationMark",
                                     "StrongQuestionMark",
                                     "Twinkle",
                                     "Irritation",
                                     "ExclamationMark",
                                     "NoteSymbols",
                                     "QuestionMark",
                                     "Sleep",
                                     "BigUnpleasant",
                                     "Unpleasant",
                                     "ColdSweat1",
                                     "ColdSweat2",
                                     "Surprised1",
                                     "Surprised2"};

constexpr Term kFigureEffects[] = {{"enter", 1}, {"exit", kExit}, {"zoom", 3}};

constexpr Term kScreenEffects[] = {{"shake", 1},     {"rays", 2}, {"flicker", 3}, {"fade", kFadeOutIn},  {"memory", 6},
                                   {"glare", 7},     {"rush", 8}, {"plunge", 9},  {"suspect", 10},       {"door", 11},
                                   {"irondoor", 12}, {"red", 13}, {"dark", 14},   {"blackout", kFadeOut}};
// Keyed by effect number, not by position. An effect may have several rows, as 10 has, and one
// without a row, such as "shake", needs no picture.
constexpr Term kScreenPictures[] = {{"Highlighting", 2},
                                    {"Fillter", 6},
                                    {"Highlighting", 7},
                                    {"HighlightingLineH", 8},
                                    {"HighlightingLineV", 9},
                                    {"Suspected_1", 10},
                                    {"Suspected_2", 10},
                                    {"Suspected_3", 10},
                                    {"Door1", 11},
                                    {"Door2", 12}};

} // namespace

bool IsFade(const Json& direction) {
    const int effect = NumberOf(direction, "SCREEN_EFFECT");
    return effect == kFadeOutIn || effect == kFadeOut;
}

// The order matters: a new background empties the stage before SetFigure decides who stands on it.
void Stage::Direct(const Speaker& speaker, Words& words, const Place& place, Json& direction) {
    SetScene(words, place, direction);
    SetFigure(speaker, words, place, direction);

    const int effect = words.TakeOneOf(kScreenEffects);
    SetUnlessZero(direction, "SCREEN_EFFECT", effect);
    for (const Term& picture : kScreenPictures) {
        // Without an effect word the number is 0, which no row has, so nothing is required;
        // "suspect" gives 10 and requires three pictures.
        if (picture.value == effect)
            m_Library.RequirePicture(fmt::format("Textures/ScreenEffect/{}", picture.word), place);
    }

    const std::string sound = words.TakeText("sound");
    if (sound == "off")
        m_Diagnostics.Error(place, "only a chat can stop a sound");
    SetUnlessZero(direction, "SOUND", m_Library.RequireSound(sound, place));
    SetUnlessZero(direction, "BGM", m_Library.RequireMusic(words.TakeText("music"), place));
    SetUnlessZero(direction, "VIB", words.TakeSeconds("vibrate"));
}

void Stage::SetScene(Words& words, const Place& place, Json& direction) {
    // Handled before "pic", so a line with both a new background and a picture keeps the picture,
    // while an older illustration and figure go.
    if (const std::string background = words.TakeText("bg"); !background.empty()) {
        m_Library.RequirePicture("Textures/BG/" + background, place);
        direction["BG"] = background;
        m_Illustration.clear();
        m_Figure = 0;
    }
    // Without a "pic" word the illustration stays as it was. "off" is reserved and cannot name a
    // picture.
    if (const std::string picture = words.TakeText("pic"); picture == "off") {
        m_Illustration.clear();
    } else if (!picture.empty()) {
        m_Library.RequirePicture("Textures/Illustration/" + picture, place);
        m_Illustration = picture;
    }
    SetUnlessZero(direction, "ANI_EFFECT", m_Illustration);
}

// Decides who stands on stage, then applies mark, pose, face and effect in that order, and writes
// the result.
void Stage::SetFigure(const Speaker& speaker, Words& words, const Place& place, Json& direction) {
    if (words.Take("clear"))
        m_Figure = 0;
    // "off" only keeps this line's speaker from entering; a figure already on stage stays unless
    // "clear" is there too. "show" comes later and overrides both.
    Speaker entering = words.Take("off") ? Speaker{} : speaker;
    if (const std::string shown = words.TakeText("show"); !shown.empty()) {
        entering = m_Library.RequireSpeaker(shown, place);
        if (entering.figure == 0)
            m_Diagnostics.Error(place, "'{}' has no figure to show", shown);
    }
    // An entry resets pose and face even if the same figure was already there. A speaker with a
    // figure therefore needs "2" or a face word again on each line, while a line whose speaker has
    // none leaves the last look in place.
    if (entering.figure != 0) {
        m_Figure = entering.figure;
        m_Pose = 1;
        // Face 0 means that the figure has no faces: below, face words then stay untaken and no
        // face sprite is required.
        m_Face = entering.IsKeeper() ? kCalm : 0;
    }

    // A mark needs no figure and is not remembered, so it lasts for this line only.
    if (const int mark = words.TakeOneOf(kMarks); mark != 0) {
        m_Library.RequirePicture(fmt::format("Atlas/Emotions/{}", kMarkSprites.at(mark - 1)), place);
        direction["CHA_MARK"] = mark;
    }
    // With nobody on stage, the words below stay untaken and are reported.
    if (m_Figure == 0)
        return;

    if (words.Take("2"))
        m_Pose = 2;
    m_Library.RequirePicture(fmt::format("Atlas/Cha_{}/{}", m_Figure, m_Pose), place);
    if (m_Face != 0) {
        // Without a face word the face from before stays, and its sprite is required again for
        // this line.
        if (const int face = words.TakeOneOf(kFaces); face != 0)
            m_Face = face;
        m_Library.RequirePicture(fmt::format("Atlas/Cha_{}/{}", m_Figure, kFaceSprites.at(m_Face - 1)), place);
    }
    const int effect = words.TakeOneOf(kFigureEffects);
    direction["CHA_CODE"] = m_Figure;
    direction["CHA_BODY"] = m_Pose;
    SetUnlessZero(direction, "CHA_FACE", m_Face);
    SetUnlessZero(direction, "STANDING_EFFECT", effect);
    // Cleared only after the fields are written, because the line that plays the exit must still
    // name the figure. The next line starts with an empty stage.
    if (effect == kExit)
        m_Figure = 0;
}

} // namespace Pack::Story
