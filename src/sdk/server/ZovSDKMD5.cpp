#include "sdk/server/ZovSDKMD5.h"

#include "engine/base/Digest.h"
#include "engine/base/Format.h"

namespace ZovSDK {

std::string ZovSDKMD5::EncryptMD5_32(std::string_view text) {
    return Engine::ToUpper(Engine::Md5Hex(text));
}

std::string ZovSDKMD5::EncryptMD5_16(std::string_view text) {
    return EncryptMD5_32(text).substr(8, 16);
}

std::string ZovSDKMD5::EncryptMD5_64(std::string_view text) {
    const Engine::Hash128 digest = Engine::Hash128::Parse(Engine::Md5Hex(text)).value();
    return Engine::EncodeBase64(std::string(digest.bytes.begin(), digest.bytes.end()));
}

} // namespace ZovSDK
