#pragma once

#include "pack/Products.h"
#include "pack/Sources.h"
#include "pack/TextTable.h"

namespace Pack {

/// What the content's own settings tell the packer.
struct Settings {
    std::map<std::string, std::string> colors; ///< The theme's, as "#RRGGBB".
    std::map<std::string, std::string> fonts;  ///< The theme's, as file names.
    std::vector<std::string> languages;
    std::string bundleRoot; ///< Comes before every path inside a bundle. The steps leave it out.
};

/// One run of the packer. Each step reads the sources and what earlier steps made, and adds its own products.
struct Packing {
    Packing() = default;
    Packing(const Packing&) = delete;
    Packing& operator=(const Packing&) = delete;

    std::filesystem::path artCacheFolder;
    Diagnostics diagnostics;
    Sources sources;
    Settings settings;
    Products products{diagnostics};
    TextTable localTexts{diagnostics};
    TextTable bundleTexts{diagnostics};
};

} // namespace Pack
