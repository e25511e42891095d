/*
 * Opens one face of a font file twice: with HarfBuzz to shape text and with FreeType to draw
 * glyphs. Shape gives glyph ids with advances in ems, and Render draws such an id at a pixel size.
 * Both sides use the same face index, so an id means the same glyph to each. Render changes the
 * size and transform of the shared FreeType face although it is const, so calls on one font must
 * not overlap.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>

namespace Engine {
namespace {

/// The Simplified Chinese face of the Noto CJK collections.
constexpr unsigned kFace = 2;
// FreeType counts sizes and offsets in 64ths of a pixel.
constexpr float kSubpixels = 64;

Owned<hb_font_t> OpenShaper(const std::filesystem::path& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, kFace);
    Owned<hb_font_t> font(hb_font_create(face));
    // The font holds its own reference to the face, and the face to the blob, so dropping ours
    // leaves the returned handle in charge of all three.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

hb_feature_t Feature(const char* tag, bool isOn) {
    return {hb_tag_from_string(tag, -1), isOn ? 1U : 0U, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

Result<std::unique_ptr<Font>> Font::Open(FT_LibraryRec_& library, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(&library, file.c_str(), kFace, &face) != 0)
        return Failure{"The font " + file.string() + " cannot be read"};
    auto font = std::make_unique<Font>();
    font->m_Face.reset(face);
    font->m_Shaper = OpenShaper(file);
    return font;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text, bool asChinese) const {
    // Without ligatures a line can be typed letter by letter. The font's curly quotes are a whole square wide, which
    // is right only among Chinese characters.
    const std::array features{Feature("liga", false), Feature("pwid", !asChinese)};
    const Owned<hb_buffer_t> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    // HarfBuzz numbers the clusters by index into this text, which is how Shape can tell the
    // character each glyph came from.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), asChinese ? HB_SCRIPT_HAN : HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(asChinese ? "zh-cn" : "en", -1));
    hb_shape(m_Shaper.get(), buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    // The shaper's scale is left at HarfBuzz's default, the face's units per em, so dividing by
    // that gives ems: 500 units of 1000 are 0.5.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          static_cast<float>(positions[i].x_advance) / static_cast<float>(m_Face->units_per_EM)});
    return glyphs;
}

Font::Bitmap Font::Render(std::uint32_t glyph, float pixelSize, float shift, bool italic) const {
    constexpr FT_Fixed kOne = 0x10000;
    // A 16.16 matrix whose second term moves a point right by a fifth of its height, so one 10
    // pixels up shifts by 2.
    FT_Matrix lean{kOne, italic ? kOne / 5 : 0, 0, kOne};
    FT_Vector offset{static_cast<FT_Pos>(shift * kSubpixels), 0};
    // The transform stays on the face until replaced, so it is set for upright glyphs too;
    // otherwise they would keep the lean of an earlier italic one.
    FT_Set_Transform(m_Face.get(), &lean, &offset);
    // At 72 dots per inch a point is a pixel, and a width of 0 means the same as the height.
    if (FT_Set_Char_Size(m_Face.get(), 0, static_cast<FT_F26Dot6>(pixelSize * kSubpixels), 72, 72) != 0 ||
        FT_Load_Glyph(m_Face.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    const FT_GlyphSlotRec& slot = *m_Face->glyph;
    Bitmap bitmap{
        {static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)}, slot.bitmap_left, slot.bitmap_top};
    // Rows lie `pitch` bytes apart, which may be more than the width. Coverage becomes the top
    // byte over white: 0x80 gives 0x80FFFFFF.
    for (std::ptrdiff_t y = 0; y < bitmap.image.height; ++y) {
        for (std::ptrdiff_t x = 0; x < bitmap.image.width; ++x)
            bitmap.image.pixels.push_back(std::uint32_t{slot.bitmap.buffer[y * slot.bitmap.pitch + x]} << 24U |
                                          0xFFFFFFU);
    }
    return bitmap;
}

} // namespace Engine
