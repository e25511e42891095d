/*
 * Declares a transfer that owns its curl handles, is driven by Step and is cancelled by
 * destruction.
 */
#pragma once

#include "engine/base/CHandles.h"
#include "engine/net/Transfer.h"

namespace Engine {

/// Carries an http or https request through libcurl.
class HttpTransfer : public Transfer {
public:
    HttpTransfer(WebRequest request, WebResponse& response);
    ~HttpTransfer() override;

    void Step() override;

private:
    static std::size_t OnBytes(char* bytes, std::size_t size, std::size_t count, void* self);

    bool Start();
    bool SetHeaders();
    void SetOptions();
    void UpdateProgress();
    void Finish(int code);

    // Members are destroyed in reverse order, so the list outlives the easy handle that points to
    // it.
    Owned<curl_slist> m_Headers;
    OwnedCurlMulti m_Multi;
    OwnedCurlEasy m_Easy;
};

} // namespace Engine
