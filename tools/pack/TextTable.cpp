#include "pack/TextTable.h"

#include "engine/json/Mapper.h"

namespace Pack {

namespace {

struct TextRow {
    int INDEX = 0;
    std::map<std::string, std::string> SCRIPT; ///< By the language's name in upper case.
};
BOOST_DESCRIBE_STRUCT(TextRow, (), (INDEX, SCRIPT))

} // namespace

void TextTable::Add(int id, Translations translations, const Place& place) {
    const auto [entry, isNew] = m_Texts.emplace(id, Text{std::move(translations), place});
    if (!isNew)
        m_Diagnostics.Error(place, "text {} is already defined at {}", id, entry->second.place.ToString());
}

void TextTable::Forbid(int id, std::string_view fragment) const {
    const auto text = m_Texts.find(id);
    if (text == m_Texts.end())
        return;
    for (const auto& [language, words] : text->second.translations) {
        if (words.find(fragment) != std::string::npos)
            m_Diagnostics.Error(text->second.place, "text {} cannot hold {} in {}", id, fragment, language);
    }
}

void TextTable::RequireLanguages(const std::vector<std::string>& languages) const {
    for (const auto& [id, text] : m_Texts) {
        for (const std::string& language : languages) {
            if (!text.translations.contains(language))
                m_Diagnostics.Error(text.place, "text {} is missing in {}", id, language);
        }
    }
}

std::string TextTable::ToText() const {
    std::vector<TextRow> rows;
    for (const auto& [id, text] : m_Texts) {
        TextRow& row = rows.emplace_back(TextRow{.INDEX = id});
        for (const auto& [language, words] : text.translations)
            row.SCRIPT[Engine::ToUpper(language)] = words;
    }
    return Engine::ToJsonText(rows);
}

} // namespace Pack
