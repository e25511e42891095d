#pragma once

#include "engine/base/Event.h"

/// Shows a video, and says whether it was watched to its end. When there is none to show, a toast says so.
void WatchRewardedVideo(Engine::Action onWatched, Engine::Action onMissed = {});
