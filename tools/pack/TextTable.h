#pragma once

#include "pack/Diagnostics.h"

#include <map>

namespace Pack {

/// One text in each language, by the language's name, such as "English".
using Translations = std::map<std::string, std::string>;

/// Texts by id, gathered from many sources.
class TextTable {
public:
    explicit TextTable(Diagnostics& diagnostics) : m_Diagnostics(diagnostics) {}

    /// An id that is already defined is an error.
    void Add(int id, Translations translations, const Place& place);
    bool Has(int id) const { return m_Texts.contains(id); }

    /// Reports the text, if it is defined, in each language where it holds the fragment.
    void Forbid(int id, std::string_view fragment) const;
    /// Reports every text that lacks one of the languages.
    void RequireLanguages(const std::vector<std::string>& languages) const;
    /// The file that the game reads, sorted by id.
    std::string ToText() const;

private:
    struct Text {
        Translations translations;
        Place place;
    };

    Diagnostics& m_Diagnostics;
    std::map<int, Text> m_Texts;
};

} // namespace Pack
