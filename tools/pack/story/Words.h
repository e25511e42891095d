#pragma once

#include "pack/Diagnostics.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pack::Story {

/// A word of the sources, and the number that the game knows it by.
struct Term {
    std::string_view word;
    int value = 0;
};

/// The words before a line's colon. Each is taken by the code that understands it, and what is left is a mistake.
class Words {
public:
    Words(std::vector<std::string> words, Place place, Diagnostics& diagnostics);

    bool Take(std::string_view word);
    /// The value of the first term that is present, else 0.
    int TakeOneOf(std::span<const Term> terms);
    /// What follows "key=", else empty.
    std::string TakeText(std::string_view key);
    /// The same as a number, which must be above 0; else 0.
    int TakeNumber(std::string_view key);
    double TakeSeconds(std::string_view key);

    /// A word such as "odile+15" or "+10".
    struct Gain {
        std::string who;
        int amount = 0;
    };
    std::optional<Gain> TakeGain();

    void RejectTheRest();

private:
    int ToNumber(std::string_view text);

    std::vector<std::string> m_Words;
    Place m_Place;
    Diagnostics& m_Diagnostics;
};

} // namespace Pack::Story
