/*
 * Folds each advertisement configuration into the rules in force and answers, for each kind of
 * loader, whether it is on and which ids it goes through. Apply overwrites only what a
 * configuration brings, so the rules build up over several of them. Id lists are shuffled once as
 * they are taken, and loaders then walk them in that order.
 */
#include "sdk/minigame/AdRules.h"

#include "engine/runtime/Random.h"
#include "sdk/wire/WireValue.h"

namespace ZovSDK {
namespace {

void TakeIds(const std::string& joined, AdIds& ids) {
    // An empty text keeps the earlier ids, so a configuration cannot clear a list this way.
    if (joined.empty())
        return;
    ids = Split(joined, ";");
    shuffleIds(ids);
}

} // namespace

void AdRules::Apply(const AdvertParams& params) {
    isAdSwitch = params.advertSwitch;
    // A section that is present replaces the old one whole; its fields are not merged one by one.
    // An absent section falls back to the current value.
    switches = params.adSwitch.value_or(switches);
    banner = params.adBannerControl.value_or(banner);
    interstitial = params.adIntersControl.value_or(interstitial);
    weights = params.adCombineControl.value_or(weights);
    delay = params.adCombineDelayed.value_or(delay);
    hiddenVideo = params.adIncentiveVideoControl.value_or(hiddenVideo);

    if (const auto& ids = params.advertIdMini) {
        TakeIds(ids->bannerAdvertId, bannerAdvertId);
        TakeIds(ids->intersAdvertId, intersAdvertId);
        TakeIds(ids->incentiveVideoAdvertId, incentiveVideoAdvertId);
        TakeIds(ids->nativeBannerAdvertId, nativeBannerAdvertId);
        TakeIds(ids->nativeIntersAdvertId, nativeIntersAdvertId);
        TakeIds(ids->nativeBigPictureAdvertId, nativeBigPictureAdvertId);
        TakeIds(ids->floatIconAdvertId, floatIconAdvertId);
    }
}

bool AdRules::IsOn(MggAdType kind) const {
    switch (kind) {
    case MggAdType::Splash: return switches.splashSwitch;
    case MggAdType::Banner: return switches.bannerSwitch;
    case MggAdType::Interst: return switches.intersSwitch;
    case MggAdType::Reward: return switches.videoSwitch;
    // The hidden video needs both the general video switch and the one in its own section.
    case MggAdType::HiddenVideo: return switches.videoSwitch && hiddenVideo.enableSwitch;
    case MggAdType::NativeBig: return switches.nativeBigSwitch;
    case MggAdType::FloatIcon: return switches.floatSwitch;
    case MggAdType::NativeLucency: return switches.nativeLucencyAdvertSwitch;
    case MggAdType::NativeBanner: return switches.nativeBannerSwitch;
    case MggAdType::NativeInterst: return switches.nativeIntersSwitch;
    case MggAdType::NativeSplash: return switches.nativeSplashSwitch;
    case MggAdType::InterstVideo: return switches.intersVideoSwitch;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is left out.
    return false;
}

// Returns a copy, so a loader's list stays as it was until it asks again.
AdIds AdRules::IdsOf(MggAdType kind) const {
    switch (kind) {
    case MggAdType::Banner: return bannerAdvertId;
    case MggAdType::Interst: return intersAdvertId;
    case MggAdType::Reward:
    case MggAdType::HiddenVideo: return incentiveVideoAdvertId;
    case MggAdType::NativeBig: return nativeBigPictureAdvertId;
    case MggAdType::FloatIcon: return floatIconAdvertId;
    case MggAdType::NativeBanner: return nativeBannerAdvertId;
    case MggAdType::NativeInterst: return nativeIntersAdvertId;
    default: return {};
    }
}

void shuffleIds(AdIds& ids) {
    if (ids.size() < 2)
        return;
    // Each id changes places with one drawn from the whole list. Only swaps are made, so no id is
    // lost or doubled. The upper end of Range has to be exclusive, since the size is not a valid
    // index.
    for (std::string& id : ids)
        id.swap(ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))]);
}

} // namespace ZovSDK
