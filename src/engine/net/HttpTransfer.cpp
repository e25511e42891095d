/*
 * Carries out one request on a curl multi handle of its own, so that a Step does what is possible
 * at once and returns. The first Step also creates the handles and sets headers and options. Bytes
 * arrive in OnBytes during curl_multi_perform, and the closing message leads to Finish. libcurl
 * holds plain pointers to this object, the request body and the header list, so they must stay in
 * place while the transfer runs.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/base/Math.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace Engine {

namespace {

constexpr long kMostRedirects = 8;
constexpr long kStallSeconds = 30;
constexpr int kFirstErrorStatus = 400;

/// Loads the TLS library's state, which is why it waits for the first request.
bool InitialiseCurl() {
    // Runs once for the whole program; a failure is remembered and fails later requests too.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

} // namespace

HttpTransfer::HttpTransfer(WebRequest request, WebResponse& response) : Transfer(std::move(request), response) {}

HttpTransfer::~HttpTransfer() {
    // libcurl wants the easy handle detached before either handle is cleaned up. This also cancels
    // a transfer still under way.
    if (m_Multi && m_Easy)
        curl_multi_remove_handle(m_Multi.get(), m_Easy.get());
}

void HttpTransfer::Step() {
    if (!m_Easy && !Start())
        return;

    int count = 0;
    if (const CURLMcode code = curl_multi_perform(m_Multi.get(), &count); code != CURLM_OK) {
        Fail(curl_multi_strerror(code));
        return;
    }
    // Comes before Finish, because success sets the progress to 1 and this would overwrite it.
    UpdateProgress();
    if (const CURLMsg* ended = curl_multi_info_read(m_Multi.get(), &count))
        Finish(ended->data.result);
}

// Any count other than the one offered makes libcurl abort with a write error, so a body refused
// by Receive ends as a failure in Finish.
std::size_t HttpTransfer::OnBytes(char* bytes, std::size_t size, std::size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->Receive({bytes, size * count}) ? size * count : 0;
}

bool HttpTransfer::Start() {
    if (InitialiseCurl()) {
        m_Multi.reset(curl_multi_init());
        m_Easy.reset(curl_easy_init());
    }
    if (!m_Multi || !m_Easy) {
        Fail("the network is not available");
        return false;
    }
    if (!SetHeaders()) {
        Fail("a header holds a line break");
        return false;
    }
    SetOptions();
    curl_multi_add_handle(m_Multi.get(), m_Easy.get());
    return true;
}

bool HttpTransfer::SetHeaders() {
    for (const auto& [name, value] : m_Request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A token from a server must not be able to add headers of its own.
        if (line.find_first_of("\r\n") != std::string::npos)
            return false;
        // Appending returns the head of the list, so ownership is given up for the call and taken
        // back from its result.
        m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
    }
    curl_easy_setopt(m_Easy.get(), CURLOPT_HTTPHEADER, m_Headers.get());
    return true;
}

// Two of libcurl's defaults matter and must stay: certificates are verified, and an Authorization header is dropped
// when a redirect leads to another host.
void HttpTransfer::SetOptions() {
    CURL* easy = m_Easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, m_Request.url.c_str());
    // Any other scheme is refused, also when a redirect leads to it.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(m_Request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Gives up after 30 seconds below 1 byte per second; a slow transfer that still moves goes on.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Cancelling must not wait for a slow name look-up.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Giving a body makes the request a POST, even an empty one. The size is passed along so that
    // the body may hold zero bytes, and libcurl reads it in place without copying.
    if (m_Request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_Request.body->data());
    }
}

void HttpTransfer::UpdateProgress() {
    curl_off_t received = 0;
    curl_off_t expected = 0;
    curl_easy_getinfo(m_Easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    // This is -1 while the length is unknown, hence the clamp.
    curl_easy_getinfo(m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    m_Response.progress = Clamp01(Fraction(static_cast<double>(received), static_cast<double>(expected)));
}

// The status is stored for failures as well, and is 0 if no answer came. libcurl counts a 404 as a
// completed transfer, so the status needs its own test.
void HttpTransfer::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_Response.status = static_cast<int>(status);
    if (code != CURLE_OK)
        Fail(curl_easy_strerror(static_cast<CURLcode>(code)));
    else if (status >= kFirstErrorStatus)
        Fail(fmt::format("HTTP status {}", status));
    else
        Succeed();
}

} // namespace Engine
