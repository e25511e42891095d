#pragma once

#include "engine/base/CHandles.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// Pass the previous answer to go on with more bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);

/// Standard Base64, with padding.
std::string EncodeBase64(std::string_view bytes);
/// Nothing for a malformed text.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Names one version of some bytes: the first half of their SHA-256.
struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    static Hash128 Of(std::string_view bytes);
    /// Takes exactly 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const Hash128&) const = default;
};

/// Works out a Hash128 of bytes that arrive in pieces.
class Hasher {
public:
    Hasher();

    void Add(std::string_view bytes);
    /// Call it once, after the last piece.
    Hash128 Finish();

private:
    Owned<evp_md_ctx_st> m_Context;
};

} // namespace Engine
