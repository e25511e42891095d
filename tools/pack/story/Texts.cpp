/*
 * Checks that a line has a text in each language and that each fits the room it is shown in.
 * Lengths are measured on what AsShown leaves of a text, while the returned texts keep their tags
 * and placeholders as written.
 */
#include "pack/story/Texts.h"

#include "engine/base/Format.h"
#include "engine/base/Unicode.h"

#include <regex>

namespace Pack::Story {
namespace {

// 130 Latin characters are as wide as 60 Chinese ones. From the em dash up, the font's characters are full width.
constexpr int kNarrow = 6;
// With these units the two limits agree: 130 * 6 and 60 * 13 are both 780.
constexpr int kWide = 13;
constexpr char32_t kFirstWide = U'—';
// Stands in for {0} while measuring, so each placeholder costs 10 characters, or 60 units.
constexpr std::string_view kLongName = "Cataloguer";

int LatinCharactersIn(Room room) {
    switch (room) {
    case Room::TalkBox: return 130;
    case Room::Button: return 44;
    case Room::ChatBubble: return 260;
    }
    return 0;
}

// Removes tags such as [b], [/b], [-] and [ff0000], which take no width. Any other bracket
// survives and is reported by RequireTexts.
std::string AsShown(const std::string& text) {
    static const std::regex kTag(R"(\[(/?[bius]|-|[0-9A-Fa-f]{6})\])");
    const std::string named = Engine::ReplaceAll(text, "{0}", kLongName);
    return named.find('[') == std::string::npos ? named : std::regex_replace(named, kTag, "");
}

int WidthOf(std::string_view shown) {
    int width = 0;
    for (const char32_t character : Engine::DecodeUtf8(shown))
        width += character < kFirstWide ? kNarrow : kWide;
    return width;
}

} // namespace

std::vector<std::string> RequireTexts(const SourceLine& line, Room room, const std::vector<std::string>& languages,
                                      Diagnostics& diagnostics) {
    if (line.texts.size() > languages.size())
        diagnostics.Error(line.place, "{} texts for {} languages", line.texts.size(), languages.size());
    std::vector<std::string> texts = line.texts;
    // Pads missing languages with empty texts, which the loop reports, and drops surplus ones.
    texts.resize(languages.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string shown = AsShown(texts[i]);
        // In a TalkBox 61 wide characters measure 793 against 780; the excess of 13 is rounded up
        // and reported as 3 Latin characters.
        const int excess = WidthOf(shown) - LatinCharactersIn(room) * kNarrow;
        // A lone word or a row of dots may well be the same in two languages.
        const bool isCopy = i > 0 && texts[i] == texts[0] && shown.find(' ') != std::string::npos;
        if (shown.empty() || isCopy)
            diagnostics.Error(line.place, "no text in {}", languages[i]);
        else if (shown.find_first_of("[]{}") != std::string::npos)
            diagnostics.Error(line.place, "the {} text has a bracket that is neither a style tag nor {{0}}",
                              languages[i]);
        else if (excess > 0)
            diagnostics.Error(line.place, "the {} text is too long, by the width of {} Latin characters", languages[i],
                              (excess + kNarrow - 1) / kNarrow);
    }
    return texts;
}

} // namespace Pack::Story
