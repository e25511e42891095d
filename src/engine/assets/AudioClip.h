#pragma once

#include <string>

namespace Engine {

/// A sound, still encoded as OGG or WAV.
struct AudioClip {
    std::string name; ///< The file's name, without folders and extension.
    std::string bytes;
};

} // namespace Engine
