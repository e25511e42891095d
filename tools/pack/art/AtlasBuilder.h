#pragma once

#include "pack/Packing.h"
#include "pack/art/SvgRenderer.h"

namespace Pack {

/// A sprite on its way into an atlas.
struct SpriteSource {
    std::string name;
    const SourceFile* file = nullptr;
    Drawing drawing;
};

/// Adds the atlas at a path such as "Atlas/Item", with its pages, to the products.
void BuildAtlas(Packing& packing, const ArtCache& cache, Archive archive, const std::string& path,
                std::vector<SpriteSource> sprites);

} // namespace Pack
