#pragma once

#include "pack/Sources.h"

namespace Pack {

/// The game's own content, read once. A test changes a copy.
inline const Sources& ShippedSources() {
    static const Sources kShipped = [] {
        Sources sources;
        Diagnostics diagnostics;
        sources.AddFolder(CONTENT_SOURCE_FOLDER, diagnostics);
        return sources;
    }();
    return kShipped;
}

} // namespace Pack
