/*
 * Describes the advertisement configuration as plain structs that the JSON mapper can fill through
 * Boost.Describe. Each section is an optional member of AdvertParams, so a section that was not
 * sent can be told from one sent with zeros, and AdRules::Apply relies on that to keep its earlier
 * values. The structs hold data only; the meaning of the numbers lies in AdRules and MggControl. A
 * field takes part in the mapping only if it is also named in the descriptions at the end.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace ZovSDK {

/// The sections of AdvertParams. They stand apart because clang cannot make an optional of one inside its own class.
struct AdvertSections {
    /// The server's bookkeeping, at the head of most sections.
    struct Section {
        std::string id;
        int channelId = 0;
        int configType = 0;
        std::string configTypeValue;
    };
    // MggControl::showInterst counts requests from 0 and refuses those below startNum, those that
    // intervalNum does not divide, and those too soon after the last one accepted. With startNum 2
    // and intervalNum 3, requests 0, 1 and 2 are refused and request 3 is the first that can pass.
    // A 0 in any field lifts that condition, apart from intervalTime, where 0 still asks for a
    // later millisecond.
    struct AdIntersControl : Section {
        int startNum = 0, intervalNum = 0, intervalTime = 0;
    };
    // Carries a channelId of its own instead of the whole Section head, so it has no described
    // base.
    struct AdInoutControlEntity {
        int channelId = 0;
        bool enableSwitch = false;
        std::string popupType;
        int intervalNum = 0, intervalTime = 0;
        int intersRatio = 0, nativeIntersRatio = 0, nativeSplashRatio = 0, splashAdvertRatio = 0;
    };
    struct AdDynamicNativeInters : Section {
        bool nativePasterSwitch = false, nativePasterMaskSwitch = false;
        std::string nativePasterBigPicStyle;
        int nativePasterMostNumber = 0, nativePasterHeightRatio = 0, nativePasterStartNumber = 0;
        int nativePasterIntervalTime = 0, nativePasterIntervalNumber = 0;
        bool nativeIntersSwitch = false, nativeIntersRandomStyleSwitch = false;
        int nativeIntersStartNumber = 0, nativeIntersMaxNumber = 0;
        int nativeIntersIntervalTime = 0, nativeIntersIntervalNumber = 0;
        bool nativeLucencySwitch = false, nativeLucencyMaskSwitch = false;
        int nativeLucencyStartNumber = 0, nativeLucencyMaxNumber = 0, nativeLucencyHeightRatio = 0;
        int nativeLucencyIntervalTime = 0, nativeLucencyIntervalNumber = 0;
        bool nativeSplashSwitch = false;
        int nativeSplashStartNumber = 0, nativeSplashMaxNumber = 0;
        int nativeSplashIntervalTime = 0, nativeSplashIntervalNumber = 0;
    };
    // The ratios are relative weights and need not add up to 100: with intersRatio 3,
    // nativeIntersRatio 1 and the rest 0, three draws in four give the plain interstitial.
    // Negative weights count as 0. While enableSwitch is off, nothing is drawn and the plain
    // interstitial is used.
    struct AdCombineControl : Section {
        bool enableSwitch = false;
        int intersRatio = 0, nativeIntersRatio = 0, intersVideoRatio = 0;
        int splashAdvertRatio = 0, incentiveVideoRatio = 0;
    };
    // A new delay is drawn only if delayedSwitch is on and ejectionEndTime is not 0.
    // ejectionInterval counts requests, not time: 2 draws a delay on requests 0, 2, 4 and so on,
    // and 0 draws one on every request.
    struct AdCombineDelayed : Section {
        bool delayedSwitch = false;
        int ejectionTime = 0, ejectionInterval = 0, ejectionEndTime = 0;
    };
    struct AdVirtualKeyControl {
        bool virtualKeySwitch = false;
        int virtualProbability = 0;
    };
    // Every flag starts as off, so a kind that is not mentioned stays off. A configuration with
    // advertSwitch on is rejected as a whole if this section is missing, because AdRules::IsOn
    // takes its answers from here.
    struct AdSwitch : Section {
        bool bannerSwitch = false, intersSwitch = false, splashSwitch = false, videoSwitch = false;
        bool nativeBannerSwitch = false, nativeIntersSwitch = false, nativeBigSwitch = false;
        bool intersVideoSwitch = false, floatSwitch = false;
        bool disableRealnameSwitch = false, jumpRealnameSwitch = false, rebootSkipLoginSwitch = false;
        bool nativeLucencyAdvertSwitch = false, nativeSplashSwitch = false, customSwitch = false;
    };
    // A maxCloseNum of 0 sets no limit; otherwise banners are shown only while fewer closes than
    // that have been counted. The text "nativeBanner" in priority prefers the native banner, if
    // that kind is on, and any other text leaves the plain one.
    struct AdBannerControl : Section {
        int refreshRate = 0, loadIntervalTime = 0;
        std::string priority;
        int maxCloseNum = 0;
    };
    // startNum is the number of first requests that are refused, and limitNum is the most that are
    // let through, with 0 for no limit. enableSwitch works together with videoSwitch in AdSwitch:
    // both must be on.
    struct AdIncentiveVideoControl : Section {
        bool enableSwitch = false;
        int startNum = 0, intervalTime = 0, limitNum = 0;
    };
    struct AdReturnKeyControl {
        bool returnKeySwitch = false;
        int returnProbability = 0;
        std::string popupType;
    };
    /// Each text is a list of ids joined by ";".
    struct AdvertIdMini {
        int channelId = 0;
        bool enableSwitch = false;
        // For example, "a;b;c" gives three ids. An empty text leaves the list that AdRules already
        // holds. The reward video and the hidden video both draw on incentiveVideoAdvertId.
        std::string bannerAdvertId, intersAdvertId, incentiveVideoAdvertId;
        std::string nativeBannerAdvertId, nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId;
    };
};

/// The advertisement configuration as the publisher's server sends it. AdRules takes what has an effect.
struct AdvertParams : AdvertSections {
    // Empty means that the configuration did not have the section, which is different from a
    // section full of zeros: the first keeps the earlier rule, the second replaces it.
    std::optional<AdIntersControl> adIntersControl;
    std::optional<AdInoutControlEntity> adInoutControlEntity;
    // Not optional, so a default-made AdvertParams counts as switched off. The JSON text "null" is
    // read as exactly that.
    bool advertSwitch = false;
    std::optional<AdDynamicNativeInters> adDynamicNativeInters;
    std::optional<AdCombineControl> adCombineControl;
    std::optional<AdCombineDelayed> adCombineDelayed;
    std::optional<AdVirtualKeyControl> adVirtualKeyControl;
    std::optional<AdSwitch> adSwitch;
    std::string ip;
    std::optional<AdBannerControl> adBannerControl;
    std::optional<AdIncentiveVideoControl> adIncentiveVideoControl;
    std::optional<AdReturnKeyControl> adReturnKeyControl;
    std::optional<AdvertIdMini> advertIdMini;
};

// A new field has to be added both to its struct and to its list here, under the same name, or
// reflection does not see it. The second argument names the base, which brings in the fields of
// Section; AdvertParams names none because AdvertSections holds only types. The order within a
// list need not follow the declaration. These lines must stay in the namespace of the structs,
// where Boost.Describe looks for them.
BOOST_DESCRIBE_STRUCT(AdvertParams::Section, (), (id, channelId, configType, configTypeValue))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdIntersControl, (AdvertParams::Section), (startNum, intervalNum, intervalTime))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdInoutControlEntity, (),
                      (channelId, enableSwitch, popupType, intervalNum, intervalTime, intersRatio, nativeIntersRatio,
                       nativeSplashRatio, splashAdvertRatio))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdDynamicNativeInters, (AdvertParams::Section),
                      (nativePasterSwitch, nativePasterMostNumber, nativePasterBigPicStyle, nativeIntersSwitch,
                       nativeIntersStartNumber, nativeIntersIntervalTime, nativeIntersMaxNumber, nativePasterMaskSwitch,
                       nativePasterHeightRatio, nativePasterStartNumber, nativePasterIntervalTime,
                       nativeIntersRandomStyleSwitch, nativeIntersIntervalNumber, nativePasterIntervalNumber,
                       nativeLucencySwitch, nativeLucencyMaskSwitch, nativeLucencyStartNumber, nativeLucencyMaxNumber,
                       nativeLucencyIntervalTime, nativeLucencyIntervalNumber, nativeLucencyHeightRatio,
                       nativeSplashSwitch, nativeSplashStartNumber, nativeSplashMaxNumber, nativeSplashIntervalTime,
                       nativeSplashIntervalNumber))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdCombineControl, (AdvertParams::Section),
                      (enableSwitch, intersRatio, nativeIntersRatio, intersVideoRatio, splashAdvertRatio,
                       incentiveVideoRatio))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdCombineDelayed, (AdvertParams::Section),
                      (delayedSwitch, ejectionTime, ejectionInterval, ejectionEndTime))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdVirtualKeyControl, (), (virtualKeySwitch, virtualProbability))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdSwitch, (AdvertParams::Section),
                      (bannerSwitch, intersSwitch, splashSwitch, videoSwitch, nativeBannerSwitch, nativeIntersSwitch,
                       nativeBigSwitch, intersVideoSwitch, floatSwitch, disableRealnameSwitch, jumpRealnameSwitch,
                       rebootSkipLoginSwitch, nativeLucencyAdvertSwitch, nativeSplashSwitch, customSwitch))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdBannerControl, (AdvertParams::Section),
                      (refreshRate, loadIntervalTime, priority, maxCloseNum))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdIncentiveVideoControl, (AdvertParams::Section),
                      (enableSwitch, startNum, intervalTime, limitNum))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdReturnKeyControl, (), (returnKeySwitch, returnProbability, popupType))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdvertIdMini, (),
                      (channelId, enableSwitch, bannerAdvertId, intersAdvertId, incentiveVideoAdvertId,
                       nativeBannerAdvertId, nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId))
BOOST_DESCRIBE_STRUCT(AdvertParams, (),
                      (adIntersControl, adInoutControlEntity, advertSwitch, adDynamicNativeInters, adCombineControl,
                       adCombineDelayed, adVirtualKeyControl, adSwitch, ip, adBannerControl, adIncentiveVideoControl,
                       adReturnKeyControl, advertIdMini))

} // namespace ZovSDK
