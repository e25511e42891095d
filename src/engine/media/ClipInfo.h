#pragma once

#include "engine/assets/AudioClip.h"

namespace Engine {

bool IsOgg(const AudioClip& clip);

/// Read from the headers, without decoding. 0 for a damaged clip.
double LengthInSeconds(const AudioClip& clip);

} // namespace Engine
