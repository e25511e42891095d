/*
 * Turns a parsed source into a scenario whose lines are numbered and whose options lead to line
 * numbers. The header is read first, since it gives the kind, keeper and number; then the compiler
 * appends each step's line, followed by the branches of its options. Lines are stored in the order
 * of the source, so a line's number is known as soon as its turn comes. Jumps to labels are the
 * exception: they are collected on the way and filled in at the end.
 */
#include "pack/story/Scenario.h"

#include "engine/base/Names.h"
#include "pack/story/Stage.h"
#include "pack/story/Texts.h"
#include "pack/story/Words.h"

namespace Pack::Story {
namespace {

// A bought choice is saved as an item, so its code lies far above all others and must not change between releases.
constexpr int kFirstChoiceCode = 10'000'000;
// Scenario 3 gets the codes from 10,000,301 on. A 101st choice there would have 10,000,401, the
// first code of scenario 4, which is why AddChoice limits the count.
constexpr int kChoicesPerScenario = 100;

/// Numbers the lines of one scenario, and turns its options and labels into jumps.
class ScenarioCompiler {
public:
    ScenarioCompiler(Scenario& scenario, Library& library, Diagnostics& diagnostics)
        : m_Scenario(scenario), m_Library(library), m_Diagnostics(diagnostics) {}

    void Compile(const std::vector<Step>& steps) {
        // One stage is carried through all common lines, so each of them is directed on top of
        // what the earlier ones left there.
        Stage stage(m_Library, m_Diagnostics);
        for (const Step& step : steps) {
            // The number is taken before AddLine stores the line, so the label stands for this
            // step's own line. For a repeated label, emplace keeps the first number.
            if (!step.label.empty() && !m_Labels.emplace(step.label, NextNumber()).second)
                m_Diagnostics.Error(step.line.place, "the label '{}' is used twice", step.label);
            AddLine(step.line, 0, stage);
            if (!step.options.empty())
                AddChoice(step.options, stage);
        }
        ResolveJumps();
    }

private:
    /// An answer that waits for its label, which lies further down.
    struct Jump {
        std::size_t asking = 0;
        std::size_t answer = 0;
        std::string label;
    };

    // Numbers count from 1 while positions count from 0: with four lines stored, the next line is
    // number 5 at position 4.
    int NextNumber() const { return static_cast<int>(m_Scenario.lines.size()) + 1; }

    void AddLine(const SourceLine& source, int branch, Stage& stage) {
        Words words(source.words, source.place, m_Diagnostics);
        const Speaker speaker = m_Library.RequireSpeaker(source.head, source.place);
        Line line{.place = source.place, .direction = Json::object(), .branch = branch};
        stage.Direct(speaker, words, source.place, line.direction);
        SetUnlessZero(line.direction, "NAME_CODE", speaker.name);
        SetUnlessZero(line.direction, "REWARD", words.TakeNumber("reward"));
        line.asksNickname = words.Take("nickname");
        line.outfit = words.TakeNumber("outfit");
        // Must stay behind every Take, including those in Stage::Direct, or a valid word would
        // count as left over.
        words.RejectTheRest();
        // Only a line without a named speaker may go without texts, which allows narration lines
        // that just change the stage.
        if (!source.texts.empty() || speaker.name != 0)
            line.texts = RequireTexts(source, Room::TalkBox, m_Library.Languages(), m_Diagnostics);
        m_Scenario.lines.push_back(std::move(line));
    }

    void AddChoice(const std::vector<Option>& options, const Stage& stage) {
        // Kept as a position, not a reference: AddBranch appends to the same vector, which may
        // move its lines in memory. For the same reason the answers are gathered apart and stored
        // at the end.
        const std::size_t asking = m_Scenario.lines.size() - 1;
        const bool checksClothes = m_Scenario.lines[asking].outfit != 0;
        // Clothes checks and choices that can leave use up a count as well, so inserting one
        // shifts the codes of the choices after it.
        int code = kFirstChoiceCode + m_Scenario.number * kChoicesPerScenario + ++m_Choices;
        if (m_Choices == kChoicesPerScenario)
            m_Diagnostics.Error(m_Scenario.lines[asking].place, "too many choices for one scenario");

        std::vector<Answer> answers;
        std::vector<std::size_t> withoutBranch;
        for (const Option& option : options) {
            Words words(option.line.words, option.line.place, m_Diagnostics);
            Answer answer =
                checksClothes ? ReadOutcome(option.line, words, answers.empty()) : ReadOption(option.line, words);
            // In a clothes check "leave" is not taken, so it stays among the words for
            // RejectTheRest.
            const bool leaves = !checksClothes && words.Take("leave");
            const std::string label = leaves ? "" : words.TakeText("goto");
            if (leaves)
                code = ReadItem(option.line, words);
            words.RejectTheRest();

            // This must run before the answer and its branch are added: answers.size() is still
            // this answer's own index, and NextNumber() is the first line of its branch.
            if (!label.empty())
                m_Jumps.push_back({asking, answers.size(), label});
            else if (!leaves && option.branch.empty())
                withoutBranch.push_back(answers.size());
            else if (!leaves)
                answer.line = NextNumber();
            answers.push_back(std::move(answer));
            AddBranch(option.branch, stage);
        }
        for (const std::size_t answer : withoutBranch)
            answers[answer].line = NextNumber();
        m_Scenario.lines[asking].choice = checksClothes ? 0 : code;
        m_Scenario.lines[asking].answers = std::move(answers);
    }

    // The stage is taken by value, so each branch starts from what the asking line left, and its
    // changes reach neither the other branches nor the common lines that follow.
    void AddBranch(const std::vector<SourceLine>& lines, Stage stage) {
        ++m_Branches;
        for (const SourceLine& line : lines)
            AddLine(line, m_Branches, stage);
    }

    Answer ReadOption(const SourceLine& line, Words& words) {
        Answer answer{.place = line.place};
        if (const auto gain = words.TakeGain()) {
            if (gain->who.empty())
                m_Diagnostics.Error(line.place, "affection is for a keeper or for all, as in 'all+{}'", gain->amount);
            // The 0 for "all" is also what RequireKeeper gives for an empty name, so a gain
            // without a name gets just the error above.
            answer.keeper = gain->who == "all" ? 0 : m_Library.RequireKeeper(gain->who, line.place);
            answer.affection = gain->amount;
        }
        answer.price = words.TakeNumber("price");
        answer.seconds = words.TakeNumber("time");
        answer.video = words.Take("video");
        answer.label = RequireTexts(line, Room::Button, m_Library.Languages(), m_Diagnostics);
        return answer;
    }

    Answer ReadOutcome(const SourceLine& line, Words& words, bool isFirst) {
        // The position decides which word is expected, so the right outcome is answer 0 and the
        // wrong one answer 1. The clothes check is later written in that order.
        if (!words.Take(isFirst ? "right" : "wrong") || !line.texts.empty())
            m_Diagnostics.Error(line.place, "a clothes check is followed by '* right' and then '* wrong'");
        return {.place = line.place};
    }

    int ReadItem(const SourceLine& line, Words& words) {
        const int item = words.TakeNumber("item");
        if (item == 0)
            m_Diagnostics.Error(line.place, "'leave' needs the item that it shows, as in 'item=5101'");
        else
            m_Library.RequirePicture(fmt::format("Atlas/Item/ITEM_{}", item), line.place);
        return item;
    }

    void ResolveJumps() {
        for (const Jump& jump : m_Jumps) {
            Answer& answer = m_Scenario.lines[jump.asking].answers[jump.answer];
            const auto found = m_Labels.find(jump.label);
            if (found == m_Labels.end() || found->second <= static_cast<int>(jump.asking) + 1)
                m_Diagnostics.Error(answer.place, "there is no label '{}' further down", jump.label);
            else
                answer.line = found->second;
        }
    }

    Scenario& m_Scenario;
    Library& m_Library;
    Diagnostics& m_Diagnostics;
    std::map<std::string, int> m_Labels;
    std::vector<Jump> m_Jumps;
    int m_Choices = 0;
    int m_Branches = 0;
};

} // namespace

std::optional<Scenario> CompileScenario(const Source& source, Library& library, Diagnostics& diagnostics) {
    const Place& place = source.header.place;
    const Kind kind = Engine::EnumFromName<Kind>(source.header.head).value_or(Kind::None);
    if (kind == Kind::None) {
        diagnostics.Error(place, "'{}' is not a kind of scenario", source.header.head);
        return std::nullopt;
    }
    Scenario scenario{.place = place, .name = source.name, .kind = kind, .number = source.number};

    Words words(source.header.words, place, diagnostics);
    scenario.keeper = library.RequireKeeper(words.TakeText("keeper"), place);
    // Each word is taken only for the kind it belongs to; on any other kind it is left for
    // RejectTheRest.
    if (scenario.kind == Kind::Episode)
        scenario.episodeNumber = words.TakeNumber("number");
    if (scenario.kind == Kind::Ending)
        scenario.affectionNeeded = words.TakeNumber("affection");
    words.RejectTheRest();

    ScenarioCompiler(scenario, library, diagnostics).Compile(source.steps);
    return scenario;
}

} // namespace Pack::Story
