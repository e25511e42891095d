/*
 * Opens fonts by name on first use and keeps them, and finds where lines may break with ICU's line
 * rules. One FreeType library serves all the fonts, and one break iterator serves all the texts.
 */
#include "engine/text/FontLibrary.h"

#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

namespace Engine {

FontLibrary::FontLibrary(std::filesystem::path folder, Files files)
    : m_Folder(std::move(folder)), m_Files(std::move(files)) {
    FT_Library library = nullptr;
    // If this fails, m_FreeType stays null and Open reports each font as missing.
    if (FT_Init_FreeType(&library) == 0)
        m_FreeType.reset(library);
}

const Font* FontLibrary::Find(const std::string& name, bool bold) {
    const std::string wanted = bold && m_Files.contains(name + "-bold") ? name + "-bold" : name;
    // The entry is made before the font is opened, so a failure stays as null and is neither
    // retried nor logged again.
    const auto [entry, isNew] = m_Fonts.try_emplace(wanted);
    if (isNew)
        entry->second = Open(wanted);
    return entry->second.get();
}

std::unique_ptr<Font> FontLibrary::Open(const std::string& name) const {
    const auto file = m_Files.find(name);
    if (file == m_Files.end() || !m_FreeType) {
        Log::Error("There is no font \"{}\"", name);
        return nullptr;
    }
    Result<std::unique_ptr<Font>> font = Font::Open(*m_FreeType, m_Folder / file->second);
    if (!font) {
        Log::Error("{}", font.Error());
        return nullptr;
    }
    return std::move(*font);
}

std::vector<bool> FontLibrary::LineBreaks(std::u32string_view text) {
    // Only where breaks fall matters, so one ideograph stands in for every character too wide for one UTF-16 unit.
    std::u16string units;
    // One unit for each character keeps ICU's positions equal to indexes into `text`.
    for (const char32_t character : text)
        units += U_IS_BMP(character) ? static_cast<char16_t>(character) : u'\u4E00';

    UErrorCode status = U_ZERO_ERROR;
    if (!m_Breaker)
        m_Breaker.reset(ubrk_open(UBRK_LINE, "zh@lb=strict", nullptr, 0, &status));
    // ICU reads from `units` without copying it, so the string must outlive the loop below.
    if (m_Breaker)
        ubrk_setText(m_Breaker.get(), units.data(), static_cast<std::int32_t>(units.size()), &status);

    std::vector<bool> breaks(text.size(), false);
    if (U_FAILURE(status))
        return breaks;
    // Starts after position 0, so the first character is never marked, and the boundary at the
    // text's end has no character to mark. "ab cd" has boundaries at 3 and 5, and only index 3 is
    // set.
    for (int at = ubrk_next(m_Breaker.get()); at != UBRK_DONE && at < std::ssize(text); at = ubrk_next(m_Breaker.get()))
        breaks[static_cast<std::size_t>(at)] = true;
    return breaks;
}

} // namespace Engine
