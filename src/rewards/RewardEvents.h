#pragma once

#include "framework/core/Singletons.h"

/// What the reward popup tells modules above it. The application connects them.
struct RewardEvents : SingletonObject<RewardEvents> {
    /// An episode's video bonus has been paid.
    Event<> OnEpisodeAdRewarded;
};
