#include "pack/art/ArtCache.h"

#include "engine/base/Files.h"

namespace Pack {

namespace {

/// Change it whenever the same sources should give other bytes: a new PNG encoding, another way to fill a page.
constexpr std::string_view kFormat = "art-1";
constexpr std::string_view kPngEnding = "IEND\xAE\x42\x60\x82";

} // namespace

Engine::Result<std::string> ArtCache::Get(const Engine::Hash128& key, const Maker& make) const {
    const std::filesystem::path file = m_Folder / kFormat / (key.ToString() + ".png");
    // A power cut can leave a file that was never synced cut short.
    if (Engine::Result<std::string> kept = Engine::ReadFile(file); kept && kept->ends_with(kPngEnding))
        return kept;

    Engine::Result<std::string> made = make();
    if (made)
        std::ignore = Engine::WriteFile(file, *made, Engine::Durability::Cached); // Packing works without a cache.
    return made;
}

} // namespace Pack
