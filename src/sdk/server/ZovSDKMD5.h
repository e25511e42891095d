#pragma once

#include <string>
#include <string_view>

namespace ZovSDK {

/// The MD5 digest of a text, in the forms that the publisher's servers use.
struct ZovSDKMD5 {
    /// In upper-case hexadecimal digits: all 32, or the middle 16.
    static std::string EncryptMD5_32(std::string_view text);
    static std::string EncryptMD5_16(std::string_view text);
    /// In Base64.
    static std::string EncryptMD5_64(std::string_view text);
};

} // namespace ZovSDK
