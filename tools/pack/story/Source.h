#pragma once

#include "pack/Sources.h"

#include <optional>
#include <string>
#include <vector>

namespace Pack::Story {

/// "head word word: text | text". The head is the speaker, "*" for an option, or the header's kind.
struct SourceLine {
    Place place;
    std::string head;
    std::vector<std::string> words;
    std::vector<std::string> texts;
};

/// One answer to a choice, and the lines that only it leads to.
struct Option {
    SourceLine line;
    std::vector<SourceLine> branch;
};

/// A line at the margin, with the label before it and the options after it.
struct Step {
    std::string label;
    SourceLine line;
    std::vector<Option> options;
};

/// The shape that scenarios and chats share, before any word has a meaning; see docs/content.md.
struct Source {
    std::string name;
    int number = 0;
    SourceLine header;
    std::vector<Step> steps;
};

/// Nothing when the file has no usable header.
std::optional<Source> ParseSource(const SourceFile& file, Diagnostics& diagnostics);

} // namespace Pack::Story
