#pragma once

#include "engine/assets/Picture.h"

#include <unordered_map>

namespace Engine {

class Font;

/// Keeps drawn glyphs on shared pages, so that each is drawn from its outline only once.
class GlyphAtlas {
public:
    /// How many positions inside a pixel a glyph can be drawn for.
    static constexpr int kPhases = 3;

    struct Key {
        const Font* font = nullptr;
        std::uint32_t glyph = 0;
        float pixelSize = 0;
        int phase = 0;
        bool italic = false;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        std::shared_ptr<const Picture> page; ///< Null for a glyph without ink.
        PixelRect rect;
        int left = 0;
        int top = 0;
    };

    /// Valid until the next call.
    const Entry& Find(const Key& key);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Entry Add(const Key& key);
    void OpenPage();

    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    std::shared_ptr<DynamicPicture> m_Page;
    int m_Pages = 0;
    /// The row being filled: its next free place and its height so far.
    PixelRect m_Shelf;
};

} // namespace Engine
