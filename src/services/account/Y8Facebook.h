#pragma once

#include "framework/core/Singletons.h"
#include "services/analytics/EventParams.h"

namespace Yarrow8 {

/// The front of the social network. It opens pages in the browser; nobody is signed in and no event is sent.
class Y8Facebook : public SingletonObject<Y8Facebook> {
public:
    void Initialization(std::string facebookId, std::string appId, std::string url);

    /// Opens the game's page.
    void OpenURL() const;
    /// These two open the network's dialogs. An empty value is left out.
    void Share(std::string_view href, std::string_view hashtag, std::string_view quote, bool mobileIframe) const;
    void Post(std::string_view link, std::string_view name, std::string_view caption, std::string_view content,
              std::string_view pictureUrl, std::string_view redirectUrl) const;

    void Initialize(const std::function<void(bool)>& callback) { Invoke(callback, false); }
    void AuthenticateInit(const std::function<void(bool)>& callback) { Invoke(callback, false); }
    void Authenticate(const std::function<void(const std::string&)>& tokenCallback) { Invoke(tokenCallback, ""); }
    bool HasToken() const { return false; }
    std::string GetToken() const { return ""; }
    void SignOut() {}

    void LogAppEvent(const std::string& /*eventName*/, float /*value*/ = 0, const EventParams& /*parameters*/ = {},
                     bool /*isImmediate*/ = false) {}
    void LogPurchaseEvent(float /*amount*/, std::string_view /*currency*/ = {},
                          const EventParams& /*parameters*/ = {}) {}

private:
    std::string m_FacebookID;
    std::string m_AppID;
    std::string m_FacebookPageURL;
};

} // namespace Yarrow8
