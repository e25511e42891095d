#pragma once

#include <string>

namespace Engine {

/// A UTF-8 text: a table, a template, a settings asset.
struct TextAsset {
    std::string name; ///< The file's name, without folders and extension.
    std::string text;
};

} // namespace Engine
