#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

#include <map>

namespace Engine {

/// The fonts by the names the theme gives them, opened on first use, and what all text shares.
class FontLibrary {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    FontLibrary(std::filesystem::path folder, Files files);

    /// Bold is the font "<name>-bold", when there is one. A missing font is logged once and gives null.
    const Font* Find(const std::string& name, bool bold);
    GlyphAtlas& Glyphs() { return m_Glyphs; }

    /// For each character, whether a line may begin with it.
    std::vector<bool> LineBreaks(std::u32string_view text);

private:
    std::unique_ptr<Font> Open(const std::string& name) const;

    std::filesystem::path m_Folder;
    Files m_Files;
    Owned<FT_LibraryRec_> m_FreeType;
    std::map<std::string, std::unique_ptr<Font>> m_Fonts;
    GlyphAtlas m_Glyphs;
    Owned<UBreakIterator> m_Breaker;
};

} // namespace Engine
