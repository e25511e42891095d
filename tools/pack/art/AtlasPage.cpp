/*
 * Places drawings on a page of limited size and paints them into one PNG. Add fills a shelf from
 * left to right and opens another below it when the width runs out; ToPng makes a cache key of the
 * recorded places and has Paint run only if the cache lacks that page. The page grows with its
 * contents, so its size is final only after the last Add.
 */
#include "pack/art/AtlasPage.h"

#include "engine/assets/Image.h"

namespace Pack {

namespace {

constexpr int kWidest = 1024;
constexpr int kTallest = 528; // Two shelves of the tallest sprites.
/// A sprite's edge is repeated this far, so that smooth scaling never blends in a neighbour.
constexpr int kExtrusion = 1;

// Clamping repeats the edge: for a width of 3, x runs from -1 to 3 and reads columns 0, 0, 1, 2,
// 2. Writing outside the rectangle stays on the page because Add reserves that margin.
void PaintExtruded(const Engine::Image& sprite, const Engine::PixelRect& rect, Engine::Image& page) {
    for (int y = -kExtrusion; y < rect.height + kExtrusion; ++y) {
        const int from = std::clamp(y, 0, rect.height - 1) * rect.width;
        const int to = (rect.y + y) * page.width + rect.x;
        for (int x = -kExtrusion; x < rect.width + kExtrusion; ++x)
            page.pixels[to + x] = sprite.pixels[from + std::clamp(x, 0, rect.width - 1)];
    }
}

} // namespace

std::optional<Engine::PixelRect> AtlasPage::Add(const Drawing& drawing) {
    const int width = drawing.width + 2 * kExtrusion;
    const int height = drawing.height + 2 * kExtrusion;
    // A sprite 256 wide takes 258, so three use 774 and a fourth would reach 1032, which opens a
    // new shelf. It starts at m_Height, below the tallest sprite so far.
    if (m_ShelfUsed + width > kWidest) {
        m_ShelfTop = m_Height;
        m_ShelfUsed = 0;
    }
    if (m_ShelfTop + height > kTallest)
        return std::nullopt;

    const Engine::PixelRect rect{m_ShelfUsed + kExtrusion, m_ShelfTop + kExtrusion, drawing.width, drawing.height};
    m_Placed.push_back({&drawing, rect});
    m_ShelfUsed += width;
    m_Width = std::max(m_Width, m_ShelfUsed);
    m_Height = std::max(m_Height, m_ShelfTop + height);
    return rect;
}

Engine::Result<std::string> AtlasPage::ToPng(const ArtCache& cache) const {
    Engine::Hasher key;
    // A drawing's key stands for its pixels and so for its size too; only the position has to be
    // added.
    for (const auto& [drawing, rect] : m_Placed)
        key.Add(drawing->key.ToString() + std::to_string(rect.x) + "," + std::to_string(rect.y) + ";");
    return cache.Get(key.Finish(), [this] { return Paint(); });
}

Engine::Result<std::string> AtlasPage::Paint() const {
    Engine::Image page{.width = m_Width, .height = m_Height};
    page.pixels.resize(static_cast<std::size_t>(m_Width) * m_Height);
    for (const auto& [drawing, rect] : m_Placed) {
        const Engine::Result<Engine::Image> sprite = Engine::DecodePng(drawing->png);
        if (!sprite)
            return Engine::Failure{sprite.Error()};
        PaintExtruded(*sprite, rect, page);
    }
    return Engine::EncodePng(page);
}

} // namespace Pack
