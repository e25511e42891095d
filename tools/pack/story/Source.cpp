/*
 * Parses a story's text file into a header and a list of steps, without judging what the words
 * mean. The first row that is neither blank nor a comment must be the header; after it, a row at
 * the margin starts a step, a '*' row adds an option to the last step, and an indented row joins
 * the last option's branch. A label is held back until the next step takes it. Every line carries
 * its place, so that later stages can report errors there.
 */
#include "pack/story/Source.h"

#include "engine/base/Format.h"

#include <filesystem>
#include <sstream>

namespace Pack::Story {
namespace {

// Choice codes are made from a source's number, and must fit in 32 bits.
constexpr int kLargestNumber = 999'999;

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result therefore has at least one element, which ParseLine needs for front().
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(Engine::Trim(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

SourceLine ParseLine(std::string_view text, const Place& place) {
    SourceLine line{.place = place};
    // Only the first colon separates words from texts, so later ones belong to the text. Without a
    // colon the texts stay empty, and the words run to the end of the row.
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos)
        line.texts = Split(text.substr(colon + 1), '|');
    line.words = Split(text.substr(0, colon), ' ');
    line.head = line.words.front();
    line.words.erase(line.words.begin());
    // Several spaces in a row leave empty pieces, which would otherwise count as words.
    std::erase(line.words, "");
    return line;
}

std::optional<Source> StartSource(SourceLine header, Diagnostics& diagnostics) {
    // A missing number and one that cannot be parsed both become 0, which the range check below
    // refuses.
    const int number = header.words.empty() ? 0 : Engine::ParseInt(header.words.front()).value_or(0);
    if (!header.head.starts_with('@') || number < 1 || number > kLargestNumber) {
        diagnostics.Error(header.place, "a source starts with its kind and number, such as '@Episode 3'");
        return std::nullopt;
    }
    header.head.erase(0, 1);
    header.words.erase(header.words.begin());
    Source source;
    // Read from the header before it is moved away below.
    source.name = std::filesystem::path(header.place.file).stem().string();
    source.number = number;
    source.header = std::move(header);
    return source;
}

/// Hangs an option under the line that asks, or an indented line under its option.
void AddToChoice(std::vector<Step>& steps, SourceLine line, bool indented, Diagnostics& diagnostics) {
    const bool isOption = line.head == "*";
    if (isOption && indented)
        diagnostics.Error(line.place, "choices do not nest");
    else if (isOption && steps.empty())
        diagnostics.Error(line.place, "an option follows the line that asks");
    else if (isOption)
        steps.back().options.push_back({std::move(line), {}});
    else if (steps.empty() || steps.back().options.empty())
        diagnostics.Error(line.place, "this line can never be reached: it is indented, but under no option");
    else
        steps.back().options.back().branch.push_back(std::move(line));
}

} // namespace

std::optional<Source> ParseSource(const SourceFile& file, Diagnostics& diagnostics) {
    std::optional<Source> source;
    std::optional<SourceLine> label;
    std::istringstream rows(file.bytes);
    Place place{file.origin};
    for (std::string row; std::getline(rows, row);) {
        // Counted before blank rows and comments are skipped, so that places match the rows of the
        // file.
        ++place.line;
        const std::string_view text = Engine::Trim(row);
        if (text.empty() || text.starts_with('#'))
            continue;
        SourceLine line = ParseLine(text, place);
        // Trimming removed something at the front exactly when the first characters differ. Both
        // strings have one, as empty rows were skipped above.
        const bool indented = row.front() != text.front();
        if (!source) {
            source = StartSource(std::move(line), diagnostics);
            if (!source)
                return std::nullopt;
        } else if (label && (indented || line.head == "*" || line.head == "=")) {
            // Leaves the label set, so the error after the loop covers this case as well as a
            // label at the end of the file.
            break;
        } else if (indented || line.head == "*") {
            AddToChoice(source->steps, std::move(line), indented, diagnostics);
        } else if (line.head == "=" && line.words.size() == 1) {
            label = std::move(line);
        } else {
            // The label is cleared once used, so it names this one step and not the following
            // ones.
            source->steps.push_back({label ? label->words.front() : "", std::move(line), {}});
            label.reset();
        }
    }
    if (label)
        diagnostics.Error(label->place, "a label stands before a line at the margin");
    // A file with nothing but blank rows and comments ends up here too.
    if (!source)
        diagnostics.Error({file.origin}, "the file is empty");
    return source;
}

} // namespace Pack::Story
