/*
 * Keeps the words of a line that nobody has claimed yet. Each successful Take call removes what it
 * returns, so RejectTheRest must come last, when only unknown or clashing words are left.
 */
#include "pack/story/Words.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Pack::Story {

Words::Words(std::vector<std::string> words, Place place, Diagnostics& diagnostics)
    : m_Words(std::move(words)), m_Place(std::move(place)), m_Diagnostics(diagnostics) {}

// Removes every copy of the word, so a repeated plain word is not reported.
bool Words::Take(std::string_view word) {
    return std::erase(m_Words, word) > 0;
}

// The order of the terms decides, not that of the line. A second match stays behind for
// RejectTheRest.
int Words::TakeOneOf(std::span<const Term> terms) {
    for (const Term& term : terms) {
        if (Take(term.word))
            return term.value;
    }
    return 0;
}

// Takes only the first match. A bare "key=" does not count and stays among the words.
std::string Words::TakeText(std::string_view key) {
    const std::string prefix = std::string(key) + '=';
    const auto found = std::ranges::find_if(
        m_Words, [&](const std::string& word) { return word.starts_with(prefix) && word.size() > prefix.size(); });
    if (found == m_Words.end())
        return {};
    std::string text = found->substr(prefix.size());
    m_Words.erase(found);
    return text;
}

int Words::TakeNumber(std::string_view key) {
    const std::string text = TakeText(key);
    return text.empty() ? 0 : ToNumber(text);
}

double Words::TakeSeconds(std::string_view key) {
    const std::string text = TakeText(key);
    if (text.empty())
        return 0;
    double seconds = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text, so "1.5s" fails. The finite test is needed because
    // from_chars also accepts "inf" and "nan".
    if (std::from_chars(text.data(), end, seconds).ptr == end && std::isfinite(seconds) && seconds > 0)
        return seconds;
    m_Diagnostics.Error(m_Place, "'{}' is not a time in seconds", text);
    return 0;
}

// Splits the first word that has a plus sign: "odile+15" gives "odile" and 15, "+10" an empty name
// and 10. Any word with a plus matches, so a "key=" word that may contain one must be taken
// earlier.
std::optional<Words::Gain> Words::TakeGain() {
    const auto found =
        std::ranges::find_if(m_Words, [](const std::string& word) { return word.find('+') != std::string::npos; });
    if (found == m_Words.end())
        return std::nullopt;
    const std::size_t plus = found->find('+');
    Gain gain{found->substr(0, plus), ToNumber(found->substr(plus + 1))};
    m_Words.erase(found);
    return gain;
}

void Words::RejectTheRest() {
    for (const std::string& word : m_Words)
        m_Diagnostics.Error(m_Place, "'{}' means nothing here, or clashes with another word of the line", word);
    m_Words.clear();
}

int Words::ToNumber(std::string_view text) {
    const int number = Engine::ParseInt(text).value_or(0);
    if (number > 0)
        return number;
    m_Diagnostics.Error(m_Place, "'{}' is not a number above 0", text);
    return 0;
}

} // namespace Pack::Story
