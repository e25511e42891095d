/*
 * Static helpers that turn text into Base64 and back, and hash it to hexadecimal MD5.
 */
#include "framework/storage/EncryptManager.h"

#include "engine/base/Digest.h"
#include "engine/base/Format.h"

namespace Yarrow8 {

std::string EncryptManager::EncryptBase64(std::string_view text) {
    return EncodeBase64(text);
}

std::optional<std::string> EncryptManager::DecryptBase64(std::string_view text) {
    return DecodeBase64(text);
}

std::string EncryptManager::EncryptMD5(std::string_view text) {
    return Md5Hex(text);
}

bool EncryptManager::IsVerifyMD5(std::string_view text, std::string_view hash) {
    // Only the given hash is lowered, so a match relies on Md5Hex writing lower-case digits.
    return EncryptMD5(text) == ToLower(hash);
}

} // namespace Yarrow8
