#pragma once

#include "engine/assets/Image.h"
#include "engine/base/CHandles.h"

#include <filesystem>

namespace Engine {

/// One face of a font file: it shapes text and draws glyphs.
class Font {
public:
    /// A glyph in its place. Lengths are in ems, so one shaping serves every size.
    struct Glyph {
        std::uint32_t id = 0;
        std::size_t character = 0;
        float advance = 0;
    };

    /// A glyph's coverage as white pixels, and where their top left lies from the pen, y up.
    struct Bitmap {
        Image image;
        int left = 0;
        int top = 0;
    };

    static Result<std::unique_ptr<Font>> Open(FT_LibraryRec_& library, const std::filesystem::path& file);

    /// Chinese sets its quotes and dots a full square wide, Latin text does not.
    std::vector<Glyph> Shape(std::u32string_view text, bool asChinese) const;
    /// `shift` moves the glyph right by a part of a pixel.
    Bitmap Render(std::uint32_t glyph, float pixelSize, float shift, bool italic) const;

private:
    Owned<FT_FaceRec_> m_Face;
    Owned<hb_font_t> m_Shaper;
};

} // namespace Engine
