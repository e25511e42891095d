#pragma once

#include "engine/base/Event.h"
#include "framework/core/Singletons.h"
#include "player/tables/ShopData.h"

#include <boost/describe/enum.hpp>

/// What rubies were spent on, by the names that analytics reports.
enum class kUSE_RUBY_TYPE { dress, school_time, school_change, store_item, select, dm_play };
BOOST_DESCRIBE_ENUM(kUSE_RUBY_TYPE, dress, school_time, school_change, store_item, select, dm_play)

/// What the player's data asks of the service fronts. They lie above this module, so the application connects them.
struct PlayerEvents : SingletonObject<PlayerEvents> {
    // For analytics.

    /// A save that has never taken an attendance reward was loaded.
    Event<> OnNewUser;
    Event<kUSE_RUBY_TYPE> OnRubyUsed;
    Event<const SHOP_DATA&> OnPurchased;
    /// Carries (is a rewarded video, was completed); the counter in the save is already raised.
    Event<bool, bool> OnAdCounted;
    Event<> OnOfferwallRewarded;

    // For the advertising front.

    /// Whether the player owns the remove-ads item.
    Event<bool> OnAdsIgnore;
    Event<> OnHideBanner;

    /// For the offerwall front: open, and hand any rubies earned to the callback.
    Event<std::function<void(int)>> OnShowOfferwall;
    /// For the cloud-account front: who hears of a new push token from now on. It may be nobody.
    Event<std::function<void(const std::string&)>> OnPushTokenHandler;
};
