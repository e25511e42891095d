/*
 * Lays the sprites of one atlas out on PNG pages and writes an index of where each sprite lies.
 * BuildAtlas gives each large sprite a page of its own, then sorts the small ones and feeds them
 * to AddShared until none is left, and Finish writes the index last. Sprites are listed before
 * their page is packed, so the count of packed pages doubles as the number of the page being
 * filled.
 */
#include "pack/art/AtlasBuilder.h"

#include "engine/assets/AssetArchive.h"
#include "engine/assets/AtlasFile.h"
#include "engine/json/Mapper.h"
#include "pack/art/AtlasPage.h"
#include "pack/art/XmlTag.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace Pack {

namespace {

constexpr std::string_view kBorderAttribute = "data-border";

/// The nine-slice border that the SVG's root asks for, if any.
std::vector<int> ReadBorder(const SpriteSource& sprite, Diagnostics& diagnostics) {
    // Comments go first, so that an <svg> inside one is not taken for the root.
    const std::string svg = WithoutXmlComments(sprite.file->bytes);
    const std::optional<XmlTag> root = ReadXmlTag(svg, svg.find("<svg"));
    const std::optional<std::string_view> text = root ? root->Attribute(kBorderAttribute) : std::nullopt;
    if (!text)
        return {};

    std::istringstream words{std::string(*text)};
    std::vector<int> sides{std::istream_iterator<int>(words), std::istream_iterator<int>()};
    // The count is tested first, because ranges::min needs a range that is not empty. Subtracting
    // from the width avoids the overflow that left + right could cause. In a sprite 20 wide, left
    // 12 and right 8 pass, while 12 and 9 fail, as 12 > 11.
    if (sides.size() != 4 || std::ranges::min(sides) < 0 || sides[0] > sprite.drawing.width - sides[2] ||
        sides[1] > sprite.drawing.height - sides[3])
        diagnostics.Error(sprite.file->AtText(kBorderAttribute),
                          R"({} must be "left top right bottom" and fit inside the sprite)", kBorderAttribute);
    return sides;
}

/// Lays sprites onto pages, and packs each page as it fills.
class AtlasBuilder {
public:
    AtlasBuilder(Packing& packing, const ArtCache& cache, Archive archive, std::string path)
        : m_Packing(packing), m_Cache(cache), m_Archive(archive), m_Path(std::move(path)) {}

    // The page is exactly the sprite's size and reuses its PNG as it is, so nothing is painted and
    // no edge is repeated.
    void AddAlone(const SpriteSource& sprite) {
        const Drawing& drawing = sprite.drawing;
        ListOnNextPage(sprite, {0, 0, drawing.width, drawing.height});
        PackPage(drawing.width, drawing.height, drawing.png);
    }

    /// Fills one page, and gives the sprites that are left over.
    std::span<const SpriteSource> AddShared(std::span<const SpriteSource> sprites) {
        AtlasPage page;
        for (; !sprites.empty(); sprites = sprites.subspan(1)) {
            // The page keeps a pointer to the drawing, so the sprites must not move before ToPng
            // has run. A refused sprite stays at the front of the span and opens the next page.
            const std::optional<Engine::PixelRect> rect = page.Add(sprites.front().drawing);
            if (!rect)
                break;
            ListOnNextPage(sprites.front(), *rect);
        }
        if (const Engine::Result<std::string> png = page.ToPng(m_Cache))
            PackPage(page.Width(), page.Height(), *png);
        else
            m_Packing.diagnostics.Error({m_Path}, "{}", png.Error());
        return sprites;
    }

    void Finish() {
        const std::string text = Engine::ToJsonText(m_File);
        m_Packing.products.Add(m_Archive, m_Path + std::string(Engine::kDataAssetExtension), text, {m_Path});
        if (m_Archive != Archive::BuiltIn)
            m_Packing.products.Add(m_Archive, m_Path + std::string(Engine::kTemplateExtension), text, {m_Path});
    }

private:
    void ListOnNextPage(const SpriteSource& sprite, const Engine::PixelRect& rect) {
        // The current page is not in the list yet, so the list's size is its number.
        m_File.sprites[sprite.name] = {.page = static_cast<int>(m_File.pages.size()),
                                       .x = rect.x,
                                       .y = rect.y,
                                       .width = rect.width,
                                       .height = rect.height,
                                       .border = ReadBorder(sprite, m_Packing.diagnostics)};
        // "Atlas/Item" is noted as "Item". Without a slash, find gives npos, npos + 1 wraps to 0,
        // and the whole path is kept.
        m_Packing.products.NoteSprite(m_Archive, m_Path.substr(m_Path.find('/') + 1), sprite.name);
    }

    void PackPage(int width, int height, const std::string& png) {
        // The name must be made before push_back raises the count: the first page of "Atlas/Item"
        // is "Atlas/Item/0.png".
        const std::string path = fmt::format("{}/{}.png", m_Path, m_File.pages.size());
        // Bundle archives put this root before each entry's path and the built-in archive does
        // not, so the index must name its pages in the same way.
        const std::string root = m_Archive == Archive::BuiltIn ? "" : m_Packing.settings.bundleRoot;
        m_File.pages.push_back({root + path, width, height});
        m_Packing.products.Add(m_Archive, path, png, {m_Path});
    }

    Packing& m_Packing;
    const ArtCache& m_Cache;
    Archive m_Archive;
    std::string m_Path;
    Engine::AtlasFile m_File;
};

} // namespace

void BuildAtlas(Packing& packing, const ArtCache& cache, Archive archive, const std::string& path,
                std::vector<SpriteSource> sprites) {
    AtlasBuilder builder(packing, cache, archive, path);
    std::vector<SpriteSource> small;
    for (SpriteSource& sprite : sprites) {
        if (std::max(sprite.drawing.width, sprite.drawing.height) > AtlasPage::kLongestSharedSide)
            builder.AddAlone(sprite);
        else
            small.push_back(std::move(sprite));
    }

    // Tallest first, then by name: swapping a and b in the first place of each tuple reverses the
    // order of heights only. Heights and names 40 "b", 64 "c", 40 "a" become c, a, b. The name
    // settles ties because this sort is not stable.
    std::ranges::sort(small, [](const SpriteSource& a, const SpriteSource& b) {
        return std::tie(b.drawing.height, a.name) < std::tie(a.drawing.height, b.name);
    });
    // This ends because an empty page takes any sprite of up to 256 by 256, so each round uses up
    // at least one.
    for (std::span<const SpriteSource> left = small; !left.empty();)
        left = builder.AddShared(left);
    builder.Finish();
}

} // namespace Pack
