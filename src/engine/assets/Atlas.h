#pragma once

#include "engine/assets/Picture.h"

#include <map>

namespace Engine {

/// Where a sprite lies on one of its atlas's pages.
struct AtlasSprite {
    std::shared_ptr<const Picture> page;
    PixelRect rect;
    Margins border; ///< The edges that keep their size when the sprite is stretched.
};

/// Sprites by name.
class Atlas {
public:
    using Sprites = std::map<std::string, AtlasSprite, std::less<>>;

    Atlas(std::string name, Sprites sprites) : m_Name(std::move(name)), m_Sprites(std::move(sprites)) {}

    const std::string& Name() const { return m_Name; }
    const AtlasSprite* Find(std::string_view name) const {
        const auto found = m_Sprites.find(name);
        return found == m_Sprites.end() ? nullptr : &found->second;
    }

private:
    std::string m_Name;
    Sprites m_Sprites;
};

} // namespace Engine
