/*
 * Computes checksums and digests, and converts bytes to and from hexadecimal and Base64. OpenSSL
 * does the digests and Base64, libdeflate the CRC. Hash128::Of runs through Hasher, so hashing
 * bytes at once or in pieces gives the same value.
 */
#include "engine/base/Digest.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace Engine {

namespace {

using DigestBytes = std::array<std::uint8_t, EVP_MAX_MD_SIZE>;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Unsigned(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Two digits for a byte, with a leading zero where needed: 10 becomes "0a".
std::string ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Md5Hex(std::string_view bytes) {
    DigestBytes digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1)
        Log::Error("This system does not offer MD5");
    return ToHex(std::span(digest).first(size));
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous) {
    // An empty view may hold a null pointer, for which libdeflate answers its starting value;
    // returning the previous checksum keeps a running one intact.
    return bytes.empty() ? previous : libdeflate_crc32(previous, bytes.data(), bytes.size());
}

std::string EncodeBase64(std::string_view bytes) {
    // Three bytes become four characters, with a started group rounded up: 4 bytes give (4 + 2) /
    // 3 * 4 = 8. OpenSSL also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Unsigned(text), Unsigned(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // OpenSSL takes padding anywhere and decodes it as zero bytes, so the shape is checked here.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // "TWE=" has one padding sign, so its 3 decoded bytes are cut to the 2 of "Ma". A text of four
    // signs has no digits and a padding of 4, and is refused. An empty text passes and gives empty
    // bytes.
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, IsBase64Digit))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Unsigned(bytes), Unsigned(text), static_cast<int>(text.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

Hash128 Hash128::Of(std::string_view bytes) {
    Hasher hasher;
    hasher.Add(bytes);
    return hasher.Finish();
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() != hash.bytes.size() * 2)
        return std::nullopt;
    for (std::uint8_t& byte : hash.bytes) {
        // Both characters must be consumed: "4g" stops after the first digit and is refused. The
        // length test above keeps the two-character step inside the text.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            return std::nullopt;
        text.remove_prefix(2);
    }
    return hash;
}

std::string Hash128::ToString() const {
    return ToHex(bytes);
}

Hasher::Hasher() : m_Context(EVP_MD_CTX_new()) {
    if (!m_Context || EVP_DigestInit_ex(m_Context.get(), EVP_sha256(), nullptr) != 1)
        Log::Fatal("This system does not offer SHA-256");
}

void Hasher::Add(std::string_view bytes) {
    EVP_DigestUpdate(m_Context.get(), bytes.data(), bytes.size());
}

Hash128 Hasher::Finish() {
    DigestBytes digest{};
    EVP_DigestFinal_ex(m_Context.get(), digest.data(), nullptr);
    Hash128 hash;
    // SHA-256 yields 32 bytes, of which the first 16 are kept.
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

} // namespace Engine
