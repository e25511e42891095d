/*
 * Builds the addresses of the social network's dialogs and opens them, or the game's page, through
 * UtilManager. Share and Post take a dialog's address from LinkSettings and pass it with their
 * parameters to OpenDialog, which writes the query. Initialization has to run first, because it
 * supplies the app id and the page's address.
 */
#include "services/account/Y8Facebook.h"

#include "framework/util/UtilManager.h"
#include "services/LinkSettings.h"

namespace Yarrow8 {
namespace {

using Query = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// For app id 7, a link of "abc" and an empty name, the address ends in "?app_id=7&link=abc". Only
// the values are escaped, so the names and the app id must already be fit for a query.
void OpenDialog(std::string_view dialog, std::string_view appId, Query query) {
    std::string address = Format("{0}?app_id={1}", dialog, appId);
    for (const auto& [name, value] : query) {
        if (!value.empty())
            address += Format("&{0}={1}", name, UtilManager::EscapeURL(value));
    }
    UtilManager::OpenURL(address);
}

} // namespace

void Y8Facebook::Initialization(std::string facebookId, std::string appId, std::string url) {
    m_FacebookID = std::move(facebookId);
    m_AppID = std::move(appId);
    m_FacebookPageURL = std::move(url);
}

void Y8Facebook::OpenURL() const {
    UtilManager::OpenURL(m_FacebookPageURL);
}

void Y8Facebook::Share(std::string_view href, std::string_view hashtag, std::string_view quote,
                       bool mobileIframe) const {
    OpenDialog(
        LinkSettings::Instance().SocialShareDialog, m_AppID,
        {{"href", href}, {"hashtag", hashtag}, {"quote", quote}, {"mobile_iframe", mobileIframe ? "True" : "False"}});
}

void Y8Facebook::Post(std::string_view link, std::string_view name, std::string_view caption, std::string_view content,
                      std::string_view pictureUrl, std::string_view redirectUrl) const {
    const LinkSettings& links = LinkSettings::Instance();
    // An empty redirect falls back to the network's home page instead of being left out. The
    // choice is a view of the setting or of the argument, and both outlive the call.
    OpenDialog(links.SocialFeedDialog, m_AppID,
               {{"link", link},
                {"name", name},
                {"caption", caption},
                {"description", content},
                {"picture", pictureUrl},
                {"redirect_uri", redirectUrl.empty() ? links.SocialHome : redirectUrl}});
}

} // namespace Yarrow8
