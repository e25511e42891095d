/*
 * Compiles one chat source into the JSON rows of its lines and answers, and later compares all
 * compiled chats with the table that lists them. The header is read first, because its keeper
 * receives the affection of every answer. The compiler then appends rows in reading order, and the
 * positions of those rows become the indexes that the answers refer to. Only a wrong header yields
 * no chat; other faults go to the diagnostics and the work goes on. The comparison needs the
 * complete list, since an ending's reach depends on the chats before it.
 */
#include "pack/story/Chat.h"

#include "engine/base/Format.h"
#include "pack/story/Texts.h"
#include "pack/story/Words.h"

#include <algorithm>
#include <array>

namespace Pack::Story {
namespace {

constexpr const char* kTable = "DM/DM_STORY_SEQ";
// These two are the steps of the decimal codes built in AddChoice, so changing one changes the
// stored group and answer codes.
constexpr int kChoicesPerChat = 100;
constexpr int kAnswersPerChoice = 10;

// The numbers are those of DMScriptData's and DMIllustData's enumerations.
enum class Bubble { Message = 0, SendButton = 1, Narration = 2 };
constexpr int kEndingPicture = 1;
constexpr Term kFades[] = {{"out", 1}, {"in", 2}};

/// A chat line has a field for each of these, named in capitals, and for no other language.
constexpr std::array<std::string_view, 4> kStoredLanguages = {"English", "Korean", "ChineseSimplified",
                                                              "ChineseTraditional"};

/// Writes out what the source leaves implied: the wait for the send button, and an option's label and message.
class ChatCompiler {
public:
    ChatCompiler(Chat& chat, Library& library, Diagnostics& diagnostics)
        : m_Chat(chat), m_Library(library), m_Diagnostics(diagnostics) {}

    void Compile(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (!step.label.empty())
                m_Diagnostics.Error(step.line.place, "a chat has no labels");
            AddLine(step.line, 0);
            if (!step.options.empty())
                AddChoice(step);
        }
        // The closing flag goes on the very last row. After a choice that row would belong to the
        // last option's branch alone, so a common line must follow. An empty chat is caught here
        // too, before back() is called on an empty array.
        if (steps.empty() || !steps.back().options.empty())
            m_Diagnostics.Error(m_Chat.place, "a chat ends with a line at the margin");
        else
            m_Chat.lines.back()["ESCAPE"] = true;
    }

private:
    // The returned reference points into the array of lines, and the next Append may move its
    // elements. Finish with it before appending again.
    Json& Append(Bubble bubble, int branch, int name = 0, const std::vector<std::string>& texts = {}) {
        Json script = Json::object();
        SetUnlessZero(script, "TYPE", static_cast<int>(bubble));
        SetUnlessZero(script, "SELECT_TYPE", branch);
        SetUnlessZero(script, "NAME_CODE", name);
        // The texts run parallel to the library's languages, so a position names the language.
        // Those the chat format has no field for are skipped.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (const std::string& language = m_Library.Languages()[i]; std::ranges::count(kStoredLanguages, language))
                script[Engine::ToUpper(language)] = texts[i];
        }
        // Indexes start at 1: the size is read before the row is added, so the first row gets 0 +
        // 1.
        m_Chat.lines.push_back({{"INDEX", m_Chat.lines.size() + 1}, {"SCRIPT", std::move(script)}});
        return m_Chat.lines.back();
    }

    void AddLine(const SourceLine& source, int branch) {
        const Place& place = source.place;
        Words words(source.words, place, m_Diagnostics);
        const int speaker = m_Library.RequireSpeaker(source.head, place).name;
        // The player and the narrator both end up with name 0, so the code below asks for the
        // speaker wherever the two must differ.
        const int name = speaker == kPlayerName ? 0 : speaker;
        if (name != 0)
            m_Library.RequireSpriteInAnyAtlas(fmt::format("dm_tap_{:02}", name), place);
        // The player's line takes two rows, the wait for the button and then the message. In a
        // chat of 5 rows they become rows 6 and 7, both in the same branch.
        if (speaker == kPlayerName)
            Append(Bubble::SendButton, branch);

        // Only the other side's bubbles can hold a picture, and an ending's has no bubble at all.
        const Json ending = speaker == 0 ? ReadEnding(words, place) : Json();
        const Json picture = name != 0 ? ReadPicture(words, place) : ending;
        std::vector<std::string> texts;
        // An ending picture is the one case without text; every other line must have its texts.
        if (ending.is_null())
            texts = RequireTexts(source, Room::ChatBubble, m_Library.Languages(), m_Diagnostics);
        else if (!source.texts.empty())
            m_Diagnostics.Error(place, "the text of an ending picture is never shown");

        // No row is appended below this, so the reference stays valid while the optional fields
        // are filled in.
        Json& line = Append(speaker == 0 ? Bubble::Narration : Bubble::Message, branch, name, texts);
        SetUnlessZero(line, "ILLUST", picture);
        SetUnlessZero(line["SCRIPT"], "SPEED", words.TakeSeconds("wait"));
        Json sound;
        SetUnlessZero(sound, "BGM", m_Library.RequireMusic(words.TakeText("music"), place));
        SetUnlessZero(sound, "SFX", m_Library.RequireSound(words.TakeText("sound"), place));
        SetUnlessZero(line, "SOUND", sound);
        if (const std::string background = words.TakeText("bg"); !background.empty()) {
            m_Library.RequireSpriteInAnyAtlas(background, place);
            line["BG"]["IMAGE_NAME"] = background;
        }
        // This must stay behind every Take call, because it reports the words still left. It also
        // catches a picture word on a line whose speaker may not have one, since nothing took it.
        words.RejectTheRest();
    }

    Json ReadEnding(Words& words, const Place& place) {
        const std::string name = words.TakeText("ending");
        if (name.empty())
            return {};
        m_Library.RequirePicture("Textures/DM/" + name, place);
        return {{"TYPE", kEndingPicture}, {"IMAGE_NAME", name}, {"EFFECT", words.TakeOneOf(kFades)}};
    }

    Json ReadPicture(Words& words, const Place& place) {
        const std::string name = words.TakeText("pic");
        if (name.empty())
            return {};
        if (!words.Take("localized")) {
            m_Library.RequirePicture("Textures/DM/" + name, place);
            return {{"IMAGE_NAME", name}};
        }
        // A localized picture must exist once per language that is both packed and stored, as in
        // "Textures/DM/English/" and the name. The row itself keeps only the name and a flag.
        for (const std::string& language : m_Library.Languages()) {
            if (std::ranges::count(kStoredLanguages, language))
                m_Library.RequirePicture(fmt::format("Textures/DM/{}/{}", language, name), place);
        }
        return {{"IMAGE_NAME", name}, {"LOCALIZATION", true}};
    }

    /// The game takes a button's label from one line, and goes on at the line after it.
    void AddChoice(const Step& step) {
        // Choices count from 1 to 99 and options from 1 to 9. A hundredth choice in chat 12 would
        // get group 1300, which lies in chat 13's range, and a tenth option would run into the
        // next group's codes.
        if (++m_Choices >= kChoicesPerChat || std::ssize(step.options) >= kAnswersPerChoice)
            m_Diagnostics.Error(step.line.place, "too many choices or options for one chat");
        // The second choice of chat 12 is group 1202, and its third option is answer 12023.
        const int group = m_Chat.number * kChoicesPerChat + m_Choices;
        // The group is set on the fresh row at once, before the options append theirs.
        Append(Bubble::SendButton, 0)["SELECT_GROUP"] = group;
        int best = 0;
        for (int position = 1; const Option& option : step.options) {
            const int affection = ReadAffection(option.line);
            best = std::max(best, affection);
            const auto texts = RequireTexts(option.line, Room::Button, m_Library.Languages(), m_Diagnostics);
            // Branch numbers run on through the whole chat: after a choice with three options, the
            // next choice starts at branch 4.
            Append(Bubble::Message, ++m_Branches, 0, texts);
            m_Chat.answers.push_back({{"SELECT_INDEX", group * kAnswersPerChoice + position++},
                                      {"GROUP_CODE", group},
                                      {"TARGET", affection > 0 ? m_Chat.keeper : 0},
                                      {"QTY", affection},
                                      {"BUTTON_INDEX", m_Chat.lines.size()}});
            Append(Bubble::Message, m_Branches, 0, texts);
            for (const SourceLine& line : option.branch)
                AddLine(line, m_Branches);
        }
        // Only one option can be taken, so options worth 10, 0 and 5 add 10. A choice without any
        // gain adds nothing.
        m_Chat.mostAffection += best;
    }

    int ReadAffection(const SourceLine& option) {
        Words words(option.words, option.place, m_Diagnostics);
        const auto gain = words.TakeGain();
        words.RejectTheRest();
        // The answer has no choice of receiver: a gain that names somebody is an error, and so is
        // any gain in a chat without a keeper.
        if (gain && (!gain->who.empty() || m_Chat.keeper == 0))
            m_Diagnostics.Error(option.place, "a chat's affection is written '+10', and goes to the header's keeper");
        return gain ? gain->amount : 0;
    }

    Chat& m_Chat;
    Library& m_Library;
    Diagnostics& m_Diagnostics;
    int m_Choices = 0;
    int m_Branches = 0;
};

/// What a keeper's conversations can give before the one of that order opens.
int MostAffectionBefore(int order, int keeper, const std::vector<Chat>& chats, Library& library) {
    int most = 0;
    for (const Chat& chat : chats) {
        // The comparison is strict, so neither the chat itself nor another of the same order
        // counts.
        if (chat.keeper == keeper && NumberOf(library.Row(kTable, "INDEX", chat.number), "ORDER") < order)
            most += chat.mostAffection;
    }
    return most;
}

} // namespace

std::optional<Chat> CompileChat(const Source& source, Library& library, Diagnostics& diagnostics) {
    const Place& place = source.header.place;
    if (source.header.head != "Chat") {
        diagnostics.Error(place, "a chat starts with '@Chat'");
        return std::nullopt;
    }
    Chat chat{.place = place, .name = source.name, .number = source.number};
    Words words(source.header.words, place, diagnostics);
    // Chats count the keepers from 1, so kFirstKeeper becomes 1. When no keeper is found the field
    // stays 0.
    if (const int keeper = library.RequireKeeper(words.TakeText("keeper"), place); keeper != 0)
        chat.keeper = keeper - kFirstKeeper + 1;
    words.RejectTheRest();
    ChatCompiler(chat, library, diagnostics).Compile(source.steps);
    return chat;
}

void CheckChats(const std::vector<Chat>& chats, Library& library, Diagnostics& diagnostics) {
    for (const Json& row : library.Table(kTable)) {
        // This direction finds table rows without a chat; the loop below starts from the chats and
        // finds those without a fitting row.
        if (const int number = NumberOf(row, "INDEX"); std::ranges::count(chats, number, &Chat::number) == 0)
            diagnostics.Error(library.PlaceOfTable(kTable, number), "no chat is '@Chat {}'", number);
    }
    for (const Chat& chat : chats) {
        const Json& row = library.Row(kTable, "INDEX", chat.number);
        if (TextOf(row, "STORY_NAME") != chat.name) {
            diagnostics.Error(chat.place, "this chat can never be reached: {} has no row {} with the STORY_NAME '{}'",
                              kTable, chat.number, chat.name);
            // The remaining checks read the row, and one that does not carry this chat's name
            // would only add misleading errors.
            continue;
        }
        const bool isTutorial = NumberOf(row, "TYPE") == 0;
        // A row of TYPE 0 must belong to a chat without a keeper; any other row names the keeper
        // in its GROUP.
        if (chat.keeper != (isTutorial ? 0 : NumberOf(Engine::Member(row, "GROUP"), "MAIN")))
            diagnostics.Error(chat.place, "'keeper=' differs from this chat's row in {}", kTable);
        const int most = MostAffectionBefore(NumberOf(row, "ORDER"), chat.keeper, chats, library);
        // Reaching the limit exactly is enough: if the earlier chats give 20 and 10, a need of 30
        // passes and 31 is reported.
        if (NumberOf(row, "IF") > most)
            diagnostics.Error(chat.place, "this ending needs {} affection, and the chats before it give at most {}",
                              NumberOf(row, "IF"), most);
    }
}

} // namespace Pack::Story
