/*
 * Gives HandleCloser an overload for each FreeType, ICU and HarfBuzz handle the text code owns,
 * which releases it with its library's own call.
 */
#include "engine/base/CHandles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <unicode/ubrk.h>

namespace Engine {

void HandleCloser::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void HandleCloser::operator()(FT_LibraryRec_* library) const {
    // This frees the library's remaining faces as well, so fonts must be gone first. FontLibrary
    // declares m_Fonts after m_FreeType, and members are destroyed in reverse order.
    FT_Done_FreeType(library);
}

void HandleCloser::operator()(UBreakIterator* breaker) const {
    ubrk_close(breaker);
}

void HandleCloser::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

void HandleCloser::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

} // namespace Engine
