#pragma once

#include <boost/describe/enum.hpp>

namespace ZovSDK {

/// The kinds of loader. Their numbers are reported as an advertisement's source, and are not those of AdParams.
BOOST_DEFINE_ENUM_CLASS(MggAdType, Splash, Banner, Interst, Reward, HiddenVideo, NativeBig, FloatIcon, NativeLucency,
                        NativeBanner, NativeInterst, NativeSplash, InterstVideo)

} // namespace ZovSDK
