/*
 * Builds requests and escapes text for addresses and forms. A request without a body is sent as a
 * GET, one with a body as a POST.
 */
#include "engine/net/WebRequest.h"

#include <fmt/core.h>

namespace Engine {

namespace {

WebRequest Post(std::string url, std::string body, std::string contentType) {
    return {.url = std::move(url), .body = std::move(body), .headers = {{"Content-Type", std::move(contentType)}}};
}

// Spelled out as ranges, so that neither the locale nor a negative char changes the answer.
bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

WebRequest WebRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

WebRequest WebRequest::PostForm(std::string url, const WebFields& fields) {
    std::string body;
    // The fields a=1 and b="x y" become a=1&b=x%20y.
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), std::move(json), "application/json");
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte: é in UTF-8 becomes %C3%A9. The cast keeps bytes above 127 from being
        // formatted as negative numbers.
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

// The path is not escaped, because FileTransfer uses what follows the scheme as it stands.
std::string FileUrl(const std::filesystem::path& file) {
    return std::string(kFileScheme) + file.string();
}

} // namespace Engine
