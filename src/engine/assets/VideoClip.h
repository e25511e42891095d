#pragma once

#include <string>

namespace Engine {

/// A film, still encoded as Ogg Theora.
struct VideoClip {
    std::string name; ///< The file's name, without folders and extension.
    std::string bytes;
};

} // namespace Engine
