/*
 * Turns the numeric advert types and statuses into short names for people to read.
 */
#include "sdk/records/AdParams.h"

namespace ZovSDK {

std::string AdTypeName(int adType) {
    switch (adType) {
    case AdParams::AD_TYPE_SPLASH: return "SPLASH";
    case AdParams::AD_TYPE_BANNER: return "BANNER";
    case AdParams::AD_TYPE_INTERSTITIAL: return "INTERSTITIAL";
    case AdParams::AD_TYPE_VIDEO: return "VIDEO";
    case AdParams::AD_TYPE_NATIVEBIG: return "NATIVEBIG";
    case AdParams::AD_TYPE_FLOAT_ICON: return "FLOAT_ICON";
    case AdParams::AD_TYPE_NATIVE_LUCENCY: return "NATIVE_LUCENCY";
    // The number is kept in the text, so that an unlisted value can still be told apart: if -7 has
    // no case, the result is UNKNOW(-7).
    default: return "UNKNOW(" + std::to_string(adType) + ")";
    }
}

std::string AdStatusName(int adStatus) {
    switch (adStatus) {
    case AdParams::AD_LOAD_SUCCESS: return "LOAD_SUCCESS";
    case AdParams::AD_LOAD_FAILED: return "LOAD_FAILED";
    case AdParams::AD_SHOW_SUCCESS: return "SHOW_SUCCESS";
    case AdParams::AD_SHOW_FAILED: return "SHOW_FAILED";
    case AdParams::AD_CLICK: return "CLICK";
    case AdParams::AD_CLOSE: return "CLOSE";
    // Same idea with another form: an unlisted -7 becomes STATUS_-7. Both functions thus return a
    // non-empty text for any input.
    default: return "STATUS_" + std::to_string(adStatus);
    }
}

} // namespace ZovSDK
