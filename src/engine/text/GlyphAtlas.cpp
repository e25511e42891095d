/*
 * Renders glyphs on demand and packs them in rows, left to right, onto square pages. Find answers
 * from the cache, or has Add render the glyph and copy it to the current page; OpenPage starts a
 * new page when that one is full. Entries share ownership of their page, so a page lives on for
 * whoever still holds it after the cache is emptied.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr int kPageSize = 512;
/// A long read in Chinese meets thousands of glyphs; past this the atlas starts afresh with those still in use.
constexpr int kMostPages = 8;
constexpr int kGap = 1;
// White even where clear, so that blending at a glyph's edge changes the alpha and not the colour.
constexpr std::uint32_t kClearWhite = 0x00FFFFFF;

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // Quarter pixels are enough here: 16.25 gives 65. Sizes that fall together, like italic and
    // upright, only share a hash, and the key's == still tells them apart.
    const auto size = static_cast<std::size_t>(key.pixelSize * 4);
    return std::hash<const Font*>{}(key.font) + key.glyph + (size << 16U) +
           (static_cast<std::size_t>(key.phase) << 28U);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    // One too large for a page could take gigabytes to render before that was found out.
    static const Entry kNothing;
    // Written as a negation so that NaN is turned away as well.
    if (!(key.pixelSize > 0 && key.pixelSize <= 2 * kPageSize))
        return kNothing;
    if (const auto found = m_Entries.find(key); found != m_Entries.end())
        return found->second;
    // Add may empty m_Entries through OpenPage, so the entry goes in only after it returns.
    Entry entry = Add(key);
    return m_Entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
    const Font::Bitmap bitmap =
        key.font->Render(key.glyph, key.pixelSize, static_cast<float>(key.phase) / kPhases, key.italic);
    const Image& glyph = bitmap.image;
    // The empty entry is cached too, so a glyph without ink is not rendered again.
    if (glyph.pixels.empty() || std::max(glyph.width, glyph.height) > kPageSize)
        return {};

    // With the shelf at x = 500, a glyph 20 wide would end at 520, past 512, so a new row starts
    // below the tallest glyph of this one.
    if (m_Shelf.x + glyph.width > kPageSize)
        m_Shelf = {0, m_Shelf.y + m_Shelf.height + kGap};
    if (!m_Page || m_Shelf.y + glyph.height > kPageSize)
        OpenPage();

    const PixelRect rect{m_Shelf.x, m_Shelf.y, glyph.width, glyph.height};
    Image& page = m_Page->Edit();
    for (std::ptrdiff_t y = 0; y < glyph.height; ++y)
        std::copy_n(glyph.pixels.begin() + y * glyph.width, glyph.width,
                    page.pixels.begin() + (rect.y + y) * kPageSize + rect.x);
    m_Shelf.x += glyph.width + kGap;
    m_Shelf.height = std::max(m_Shelf.height, glyph.height);
    return {m_Page, rect, bitmap.left, bitmap.top};
}

void GlyphAtlas::OpenPage() {
    if (++m_Pages > kMostPages) {
        // Drops the cache's hold on the old pages; the count then starts again with the page made
        // below.
        m_Entries.clear();
        m_Pages = 1;
    }
    m_Page = std::make_shared<DynamicPicture>(
        "glyphs", Image{kPageSize, kPageSize, false, std::vector(std::size_t{kPageSize} * kPageSize, kClearWhite)});
    m_Shelf = {};
}

} // namespace Engine
