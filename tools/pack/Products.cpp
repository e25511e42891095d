#include "pack/Products.h"

namespace Pack {

void Products::Add(Archive archive, const std::string& path, std::string bytes, const Place& source) {
    if (!m_Files.at(static_cast<std::size_t>(archive)).emplace(path, std::move(bytes)).second)
        m_Diagnostics.Error(source, "another source already makes {}", path);
}

void Products::NoteSprite(Archive archive, std::string_view atlas, std::string_view sprite) {
    m_Sprites.emplace(archive, atlas, sprite);
}

bool Products::HasSprite(Archive archive, std::string_view atlas, std::string_view sprite) const {
    return m_Sprites.contains({archive, std::string(atlas), std::string(sprite)});
}

} // namespace Pack
