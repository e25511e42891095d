#pragma once

#include "pack/art/ArtCache.h"

namespace Pack {

/// A rendered SVG.
struct Drawing {
    Engine::Hash128 key; ///< Equal keys mean equal pixels.
    int width = 0;
    int height = 0;
    std::string png;
};

/// Renders plain SVG with rsvg-convert, through the cache. Many threads may use one renderer.
class SvgRenderer {
public:
    /// Fails when rsvg-convert is not installed.
    static Engine::Result<SvgRenderer> Create(const ArtCache& cache);

    Engine::Result<Drawing> Render(const std::string& svg) const;

private:
    SvgRenderer(ArtCache cache, std::string version) : m_Cache(std::move(cache)), m_Version(std::move(version)) {}

    ArtCache m_Cache;
    std::string m_Version;
};

} // namespace Pack
