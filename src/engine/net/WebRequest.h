#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline constexpr std::string_view kFileScheme = "file://";

/// Names with their values, in order: the fields of a form, or headers.
using WebFields = std::vector<std::pair<std::string, std::string>>;

/// What to fetch, from an http, https or file:// address.
struct WebRequest {
    std::string url;
    std::optional<std::string> body; ///< With one, even an empty one, the request is a POST.
    WebFields headers;
    int timeoutSeconds = 0; ///< For the whole request. With 0 it fails only when the connection stalls.
    /// When set, it is handed the bytes as they arrive and the response's body stays empty. It sends nothing.
    std::function<void(std::string_view)> sink;

    static WebRequest Get(std::string url);
    static WebRequest PostForm(std::string url, const WebFields& fields);
    static WebRequest PostJson(std::string url, std::string json);
};

/// What has come of a request so far.
struct WebResponse {
    bool done = false;
    float progress = 0; ///< From 0 to 1.
    int status = 0;     ///< The HTTP status; 200 for a file; 0 when nothing answered.
    std::string error;  ///< Empty unless the request has failed. A status from 400 up is a failure.
    std::string body;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

/// "file://" and the path as it stands: these addresses are never escaped.
std::string FileUrl(const std::filesystem::path& file);

} // namespace Engine
