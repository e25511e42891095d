#pragma once

#include "framework/core/Singletons.h"

namespace Yarrow8 {

/// Encodings for stored texts. None of them keeps a secret.
class EncryptManager : public SingletonObject<EncryptManager> {
public:
    /// Storage treats MD5 as None, since a digest cannot be read back.
    enum class kTYPE { None, Base64, MD5 };

    static std::string EncryptBase64(std::string_view text);
    /// Nothing for a malformed text.
    static std::optional<std::string> DecryptBase64(std::string_view text);
    static std::string EncryptMD5(std::string_view text);
    static bool IsVerifyMD5(std::string_view text, std::string_view hash);
};

} // namespace Yarrow8
