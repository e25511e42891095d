#pragma once

#include "engine/base/Event.h"

/// Shows a video, and calls back only when it was watched to its end. When there is none to show, a toast says so.
void WatchRewardedVideo(Engine::Action onWatched);
